/*
 * Checks when interstitials come during a run, by the place number in the downloaded policy: place
 * 1 ties them to the end of a level-up, place 2 to breaks that hold the run. The base fixture
 * writes the policy and can play a whole level-up; AdsBreak builds on it with place 2. The gate
 * between ads depends on time, so the tests alternate waits with a count of the show calls at the
 * bridge.
 */
#include <fmt/core.h>

#include "game/ads/run_ad_manager.h"
#include "game/progression/level_up.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;

// The first is due three seconds into the run, and each later one a cool-down after the last ad of any kind.
class Interstitials : public StageTest {
 protected:
  void EnterWithInterstitialsAt(int place, int coolDown = 30) {
    // Doubled braces are how fmt writes a literal brace; the two single pairs take the place and
    // the cool-down.
    http.answer = {fmt::format(
        R"({{"Interstitial_Place": {}, "Interstitial_AfterOpenTime": 3, "Interstitial_CoolDownTime": {}}})",
        place, coolDown)};
    Enter(1);
  }

  int Shown() const { return bridge.Count("ShowInterstitialAdForTag"); }

  // Plays one level-up from opening to close. The panel is opened through its controller, so no
  // experience has to be earned, and the closing tap is the step after which an ad may follow. The
  // waits alone take a second, which counts towards the gate's time.
  void LevelUp() {
    TheController<CTRL_LevelupPanel>().Load_LevelPanel();
    UntilControl("ResetPanel_Levelup::ChooseReward_0", 5);
    // Until it has popped in.
    Wait(0.5f);
    Tap("ResetPanel_Levelup::ChooseReward_0");
    UntilControl("ResetPanel_Levelup::ClosePanel", 1);
    Tap("ResetPanel_Levelup::ClosePanel");
    Wait(0.5f);
  }
};

TEST_F(Interstitials, ALevelUpEndsInOneOnceTheGateIsOpen) {
  EnterWithInterstitialsAt(1, 8);
  LevelUp();
  EXPECT_EQ(Shown(), 0);
  // The first level-up ended before the three-second delay was over; four more seconds open the
  // gate.
  Wait(4);
  LevelUp();
  EXPECT_EQ(Shown(), 1);
  EXPECT_FALSE(CanTap("ResetPanel_Levelup::ClosePanel"));
  EXPECT_EQ(Time::scale, 1);
  EXPECT_THAT(bridge.Events("gt_ad_show_end"),
              testing::Contains("ad_type=Interstitial ad_position=inter_end_startupgrade result=success "
                                "eventId=gt_ad_show_end"));
  // This one falls inside the eight-second cool-down, so the count stays at 1 until the wait below
  // has passed.
  LevelUp();
  EXPECT_EQ(Shown(), 1);
  Wait(8);
  LevelUp();
  EXPECT_EQ(Shown(), 2);
  Wait(10);
  EXPECT_EQ(Shown(), 2) << "a level-up is not an ads break";
}

// Uses the default cool-down of 30 seconds, on which the waits of 25 and 10 seconds below depend.
class AdsBreak : public Interstitials {
 protected:
  void EnterWithBreaks() { EnterWithInterstitialsAt(2); }
};

TEST_F(AdsBreak, HoldsTheRunForOneInterstitialAndThenWaitsOutTheCoolDown) {
  EnterWithBreaks();
  EXPECT_TRUE(WaitUntil([] { return Time::scale == 0; }, 6));
  EXPECT_TRUE(manager().isPause);
  EXPECT_EQ(Shown(), 0);

  // The ad is shown during the hold, so the scale returning to 1 and the count reaching 1 are
  // checked together.
  EXPECT_TRUE(WaitUntil([] { return Time::scale == 1; }, 4));
  EXPECT_FALSE(manager().isPause);
  EXPECT_EQ(Shown(), 1);
  EXPECT_THAT(bridge.Events("gt_ad_button_click"),
              ElementsAre("eventId=gt_ad_button_click ad_type=Interstitial ad_position=inter_end_adsbreak"));
  EXPECT_THAT(
      bridge.Events("gt_ad_show_end"),
      ElementsAre(
          "ad_type=Interstitial ad_position=inter_end_adsbreak result=interrupt eventId=gt_ad_show_end",
          "ad_type=Interstitial ad_position=inter_end_adsbreak result=success eventId=gt_ad_show_end"));

  Wait(25);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(Time::scale, 1);
  EXPECT_TRUE(WaitUntil([this] { return Shown() == 2; }, 10));
}

TEST_F(AdsBreak, WaitsForThePauseToEnd) {
  EnterWithBreaks();
  manager().OnPauseClick();
  Wait(8);
  EXPECT_EQ(Shown(), 0);
  // The second click ends the pause; the delay ran out long before, so the break is allowed just
  // five seconds to appear.
  manager().OnPauseClick();
  EXPECT_TRUE(WaitUntil([this] { return Shown() == 1; }, 5));
}

TEST_F(AdsBreak, WithNoAdToShowTheRunGoesOnAtOnce) {
  bridge.adFill = false;
  EnterWithBreaks();
  EXPECT_TRUE(WaitUntil([] { return Time::scale == 0; }, 6));
  EXPECT_TRUE(WaitUntil([] { return Time::scale == 1; }, 4));
  EXPECT_TRUE(Shows("Sorry there is no ads fill. Try it later."));
  EXPECT_FALSE(manager().isPause);
  // Still inside the cool-down of 30 seconds; the run must not be found held again because its ad
  // was missing.
  Wait(20);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(AdsBreak, NeverComesOnceAdBreaksAreBought) {
  Data record = Regular();
  record.Interstitial_RemoveAD = true;
  http.answer = {R"({"Interstitial_Place": 3, "Interstitial_AfterOpenTime": 1})"};
  // The record with the purchase goes in with Enter, so the flag holds from the first frame of the
  // run.
  Enter(1, record);
  Wait(10);
  EXPECT_EQ(Time::scale, 1);
  EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace sb
