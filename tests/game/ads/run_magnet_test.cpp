/*
 * Follows the magnet and its toggle ticket inside a run: switched on at the start, counting down,
 * running out, or owned for good. Each test enters a stage with a prepared record, lets a little
 * over a second pass for the ticket to catch up, and then reads Database::data and the screen.
 */
#include "game/ads/run_ad_manager.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using namespace std::chrono_literals;
const std::string kToggle = "FreeMagnetic::ToggleMagnetic";

class RunMagnet : public StageTest {
 protected:
  // The end is reckoned from device.now at the time of the call, so the record is made before the
  // clock is moved.
  Data WithFreeMagnet(TimeSpan left) const {
    Data record = Regular();
    record.MagneticItem_Free = true;
    record.MagneticItem_MaxTime = device.now + left;
    return record;
  }
};

TEST_F(RunMagnet, AMagnetSwitchedOffAtHomeIsOnAgainInTheRunAndCanBeSwitchedThere) {
  Data record = WithFreeMagnet(10min);
  record.MagneticItem = false;
  Enter(1, record);
  EXPECT_TRUE(Database::data.MagneticItem);
  Wait(1.1f);
  EXPECT_TRUE(Shows("09 : 5"));

  Tap(kToggle);
  EXPECT_FALSE(Database::data.MagneticItem);
}

TEST_F(RunMagnet, AFreeMagnetRunsOutInTheMiddleOfARun) {
  Enter(1, WithFreeMagnet(5s));
  // Six seconds pass on the device clock against the five that were left.
  device.now += 6s;
  Wait(1.1f);
  EXPECT_FALSE(Database::data.MagneticItem || Database::data.MagneticItem_Free);
  EXPECT_FALSE(CanTap(kToggle));
  EXPECT_THAT(bridge.Events("gt_currency_cost"),
              testing::ElementsAre(
                  "currencytype=magnet change=0 currencyleft=0 method=endmagnet eventId=currency_cost"));
}

TEST_F(RunMagnet, AnAdInTheRunStartsTheTicketsCountdown) {
  Enter();
  // Without a magnet the ticket cannot be tapped; the ad below is what makes it usable.
  EXPECT_FALSE(CanTap(kToggle));
  TheController<AdmobAdManager>().ShowRewardAd_Magnet();
  Wait(0.5f);
  EXPECT_TRUE(Database::data.MagneticItem && Database::data.MagneticItem_Free);
  Wait(1.1f);
  EXPECT_TRUE(CanTap(kToggle));
  EXPECT_TRUE(Shows("04 : 5"));
}

TEST_F(RunMagnet, AnOwnedMagnetNeedsNoCountdown) {
  Data record = Regular();
  record.MagneticItem_Pay = true;
  Enter(1, record);
  Wait(1.1f);
  EXPECT_TRUE(Database::data.MagneticItem && CanTap(kToggle));
  // No text may look like a countdown, such as 09 : 58.
  EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::ContainsRegex("[0-9]+ : [0-9]+"))));
}

}  // namespace
}  // namespace sb
