/*
 * Enters a stage under a downloaded policy and follows an ads break through it: the run is held,
 * the interstitial plays, the run goes on. The policy and the ad supply are set before Enter. The
 * tests then read the state from three places: Time::scale, the manager's isPause and the calls
 * and events recorded by the bridge.
 */
#include "game/ads/run_ad_manager.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;

class AdsBreak : public StageTest {
 protected:
  // The first break is due a few seconds into the run; later ones half a minute after each.
  void EnterWithBreaks() {
    http.answer = {
        R"({"Interstitial_Place": 2, "Interstitial_AfterOpenTime": 3, "Interstitial_CoolDownTime": 30})"};
    Enter(1);
  }

  int Interstitials() const { return bridge.Count("ShowInterstitialAdForTag"); }
};

TEST_F(AdsBreak, HoldsTheRunForOneInterstitialAndThenWaitsOutTheCoolDown) {
  EnterWithBreaks();
  // The hold comes before the ad: at scale 0 the count is still 0, and it is 1 once the scale is
  // back at 1.
  EXPECT_TRUE(WaitUntil([] { return Time::scale == 0; }, 6));
  EXPECT_TRUE(manager().isPause);
  EXPECT_EQ(Interstitials(), 0);

  EXPECT_TRUE(WaitUntil([] { return Time::scale == 1; }, 4));
  EXPECT_FALSE(manager().isPause);
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_THAT(bridge.Events("gt_ad_button_click"),
              ElementsAre("eventId=gt_ad_button_click ad_type=Interstitial ad_position=inter_end_adsbreak"));
  EXPECT_THAT(
      bridge.Events("gt_ad_show_end"),
      ElementsAre(
          "ad_type=Interstitial ad_position=inter_end_adsbreak result=interrupt eventId=gt_ad_show_end",
          "ad_type=Interstitial ad_position=inter_end_adsbreak result=success eventId=gt_ad_show_end"));

  // 25 seconds fall short of the 30-second cool-down; the 10 seconds allowed further down reach
  // past it.
  Wait(25);
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_EQ(Time::scale, 1);
  EXPECT_TRUE(WaitUntil([this] { return Interstitials() == 2; }, 10));
}

TEST_F(AdsBreak, WaitsForThePauseToEnd) {
  EnterWithBreaks();
  manager().OnPauseClick();
  // Eight seconds are well past the three-second delay, so a break that ignored the pause would
  // have come by now.
  Wait(8);
  EXPECT_EQ(Interstitials(), 0);
  manager().OnPauseClick();
  EXPECT_TRUE(WaitUntil([this] { return Interstitials() == 1; }, 5));
}

TEST_F(AdsBreak, WithNoAdToShowTheRunGoesOnAtOnce) {
  bridge.adFill = false;
  EnterWithBreaks();
  EXPECT_TRUE(WaitUntil([] { return Time::scale == 0; }, 6));
  EXPECT_TRUE(WaitUntil([] { return Time::scale == 1; }, 4));
  EXPECT_TRUE(Shows("Sorry there is no ads fill. Try it later."));
  EXPECT_FALSE(manager().isPause);
  Wait(20);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(AdsBreak, NeverComesOnceAdBreaksAreBought) {
  Data record = Regular();
  record.Interstitial_RemoveAD = true;
  http.answer = {R"({"Interstitial_Place": 3, "Interstitial_AfterOpenTime": 1})"};
  Enter(1, record);
  // The delay is one second, so after ten the purchase flag is what keeps the break away.
  Wait(10);
  EXPECT_EQ(Time::scale, 1);
  EXPECT_EQ(Interstitials(), 0);
}

}  // namespace
}  // namespace sb
