/*
 * Spins the prize wheel at home and checks that the words under the pointer, the notice, the
 * analytics event and the saved balance agree. Most tests set the wheel to a chosen angle and spin
 * it with no speed, which makes the result exact. The others cover the price of a spin, the moment
 * of saving, and what is blocked while the wheel turns.
 */
#include "game/shop/roulette.h"

#include "support/economy_test.h"

namespace sb {
namespace {

using testing::IsEmpty;

class Wheel : public EconomyTest {
 protected:
  void OpenWheel(int stage) {
    GoHome(stage);
    Use("OpenWheelPanel");
  }
  // Returns a reference, so a test can both read the wheel's angle and set it, in degrees.
  float& angle() { return The<Roulette>().object().Need<Rect>().angle; }
  void UntilStopped() {
    ASSERT_TRUE(WaitUntil([] { return !The<Roulette>().spinning(); }, 10));
  }
  // A spin too feeble to leave the spot.
  void SpinTo(float degrees) {
    // With no speed the wheel stops at the angle set here, while the tap still goes through the
    // whole course of paying, spinning and rewarding.
    The<Roulette>().MaxSpeed = 0;
    angle() = degrees;
    Tap("RouletteTouch");
    UntilStopped();
  }
  // Finds the pointer's sector from the layout alone: y grows downwards, so the wheel's label with
  // the smallest y is the one at the top. It gives an empty string if the wheel has no label.
  std::string WordsUnderThePointer() {
    const Widget* top = nullptr;
    const std::vector<Widget> widgets = LayOutInterface();
    for (const Widget& widget : widgets) {
      if (!widget.object->Get<Label>() || !widget.object->GetInParents<Roulette>()) continue;
      if (!top || widget.center.y < top->center.y) top = &widget;
    }
    return top ? top->object->Need<Label>().text() : "";
  }
};

// Pairs such as 23.5 and 23.6 stand on either side of a border. The 10,000 sector spans zero, from
// 338.6 round to 23.5, which is why it appears first and last.
TEST_F(Wheel, EverySectorPaysWhatItShows) {
  const struct {
    float angle;
    std::string shown, notice, prize;
  } stops[] = {
      {23.5f, "10,000", "10,000 gold won", "Coin reward_num=10000"},
      {23.6f, "15 min", "15 minutes of magnet", "FreeMagnet reward_num=15min"},
      {113.8f, "+1 spin", "a free spin", "FreeSpin reward_num=1"},
      {113.9f, "500", "500 green gems", "Gem reward_num=500"},
      {180, "20,000", "20,000 gold won", "Coin reward_num=20000"},
      {248.3f, "2,000", "2,000 gold won", "Coin reward_num=2000"},
      {248.4f, "Nothing", "Nothing!!", "NoReward reward_num=0"},
      {338.5f, "200", "200 green gems", "Gem reward_num=200"},
      {338.6f, "10,000", "10,000 gold won", "Coin reward_num=10000"},
  };
  OpenWheel(2);
  data.FreeSpin_Level2 = 10;
  for (const auto& [stopAngle, shown, notice, prize] : stops) {
    SCOPED_TRACE(stopAngle);
    SpinTo(stopAngle);
    EXPECT_EQ(WordsUnderThePointer(), shown);
    EXPECT_TRUE(Shows(notice));
    EXPECT_EQ(bridge.Events("gt_roulette").back(),
              "drawtype=Free rewardID=" + prize + " eventId=gt_roulette");
  }
  Tap("CloseWheelPanel");
  // Gold is 10,000 + 20,000 + 2,000 + 10,000, and gems are 500 + 200. Nine spins are taken from
  // ten and one is won back, which leaves 2.
  EXPECT_EQ(Saved().Coin, 42'000);
  EXPECT_EQ(Saved().Level2_Gem, 700);
  EXPECT_EQ(Saved().FreeSpin_Level2, 2);
  EXPECT_TRUE(Shows("14 : 5"));
}

// For an owner of the magnet the sector at 45 degrees changes both its words and its prize.
TEST_F(Wheel, TheMagnetSectorPaysGoldToItsOwner) {
  record.MagneticItem_Pay = true;
  OpenWheel(6);
  SpinTo(45);
  EXPECT_EQ(WordsUnderThePointer(), "18,000");
  EXPECT_THAT(Gains(), testing::ElementsAre(Gain("gold", 18'000, 18'000, "home_roulette")));
}

TEST_F(Wheel, ASpinCostsAFreeSpinFirstAndThenGems) {
  // One gem short of two spins at 300. The two free spins cost nothing, the third leaves 299, and
  // the fourth is refused without an event.
  record.Level5_Gem = 599;
  OpenWheel(6);
  Use("AdmobAdManager_Home::ShowRewardAd_Roulette");
  EXPECT_TRUE(Shows("FREE (2)"));
  // 270 degrees is the sector that pays nothing, so no prize disturbs the balance.
  for (int spin = 0; spin < 2; ++spin) SpinTo(270);
  EXPECT_THAT(bridge.Events("gt_currency_cost"), IsEmpty());
  SpinTo(270);
  EXPECT_THAT(bridge.Events("gt_roulette").back(), testing::StartsWith("drawtype=Gem"));
  SpinTo(270);
  EXPECT_TRUE(Shows("Not enough purple gems"));
  EXPECT_EQ(data.Level5_Gem, 299);
  EXPECT_EQ(bridge.Events("gt_roulette").size(), 3);
}

// The game may end while the wheel is still open: the price and the prize are on disk as soon as they show.
TEST_F(Wheel, ThePriceAndThePrizeAreSavedBeforeTheWheelCloses) {
  record.Level2_Gem = 300;
  OpenWheel(2);
  data.FreeSpin_Level2 = 0;
  const double gold = Saved().Coin;
  The<Roulette>().MaxSpeed = 0;
  angle() = 180;
  // Press and release are apart here because the price must be on disk at the press, before the
  // wheel is let go.
  Press("RouletteTouch");
  EXPECT_EQ(Saved().Level2_Gem, 0);
  Release();
  UntilStopped();
  EXPECT_EQ(Saved().Coin, gold + 20'000);
  EXPECT_TRUE(CanTap("CloseWheelPanel"));
}

TEST_F(Wheel, ItTurnsWhileHeldAndCannotBeLeftOrPaidForTwice) {
  // Enough gems for one more spin, so a second tap that did start one would show up as a cost
  // event.
  record.Level1_Gem = 300;
  OpenWheel(1);
  Press("RouletteTouch");
  Wait(8);
  EXPECT_THAT(bridge.Events("gt_roulette"), IsEmpty());
  Release();
  Tap("RouletteTouch");
  EXPECT_TRUE(Shows("still turning"));
  EXPECT_FALSE(CanTap("CloseWheelPanel"));
  UntilStopped();
  EXPECT_EQ(bridge.Events("gt_roulette").size(), 1);
  EXPECT_THAT(bridge.Events("gt_currency_cost"), IsEmpty());
  EXPECT_TRUE(CanTap("CloseWheelPanel"));
}

TEST_F(Wheel, TheDevelopersSelectorSetsThePrizesWhateverTheStage) {
  fakes.edition.debug = true;
  Launch(record, "WheelLab");
  Wait(0.4f);
  // At 180 degrees stage 2 pays 20,000. After two steps of the selector the same stop pays 40,000.
  for (int turn = 0; turn < 2; ++turn) Tap("GemLable_Roulette::LeftButton");
  SpinTo(180);
  EXPECT_EQ(data.Coin, 40'000);
}

}  // namespace
}  // namespace sb
