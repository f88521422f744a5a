/*
 * Drives the upgrade tabs of the home scene through controls tapped by name, and checks prices,
 * caps, ads, unlocking, tab switching and resets. A test builds a save record, launches the home
 * scene with it, acts, and then reads the labels, the events sent over the bridge, and the record.
 * Database::data is the record in memory, while Saved() is read back from the save file, so checks
 * on the latter also prove that the change was written. The two tests that walk through the caps
 * share the kCaps table.
 */
#include <fmt/core.h>

#include "game/upgrades/upgrade_test.h"
#include "game/upgrades/upgrades.h"
#include "scenes/kit/theme.h"

namespace sb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Far beyond the price of any step on the way to a cap, so that a refusal can come from the cap
// alone.
constexpr double kFortune = 1e30;
constexpr char kAtMax[] = "as good as it gets";

// What each capped upgrade sells from a new player's values, where it stops, and from when its price reads
// "MAX".
struct Cap {
  // Counted in steps from the new player's level, not as the level reached.
  int sold;
  double value;
  int readsMaxAfter;  // 0 for never
};
// Keyed by Upgrade::code. The row for 2003 sells 21 steps and ends at 0.1, but its price already
// reads "MAX" from the 17th step on. The row for 3004 stops after 26 steps without its price ever
// reading "MAX".
const std::map<int, Cap> kCaps = {
    {1002, {30, 0.1, 30}},   {1003, {25, 50, 25}}, {2002, {67, 0.5, 67}}, {2003, {21, 0.1, 17}},
    {2004, {100, 100, 100}}, {3004, {26, 0.5, 0}}, {4003, {20, 5, 20}},   {5004, {20, 5, 20}},
    {6005, {20, 5, 20}},     {7003, {20, 5, 20}},  {8004, {20, 5, 20}},   {9001, {30, 15, 30}},
    {9002, {10, 5, 10}},     {9003, {40, 1, 40}},  {10003, {30, 5, 30}},  {11004, {30, 5, 30}},
    {12004, {20, 5, 20}},    {13002, {40, 1, 0}},  {13005, {30, 5, 30}}};

// Walks through the whole list of upgrades, buying each capped one step by step until its row in
// kCaps is used up, then tries one step more.
TEST_F(UpgradeTest, SellsUpToEachCapAndNoFurther) {
  Data record = Collector(kFortune);
  // Collector puts its funds into gems only at stage 1. At stage 5, its default, the gems in use
  // are these and must be filled separately.
  record.Level5_Gem = kFortune;
  Launch(record, "HomeScene");

  for (const Upgrade& upgrade : Upgrades()) {
    SCOPED_TRACE(upgrade.name);
    // An upgrade without a row must declare no limit, so adding a cap without extending kCaps
    // fails here.
    if (!kCaps.contains(upgrade.code)) {
      EXPECT_EQ(upgrade.cap.refuses.kind, Upgrade::Limit::Kind::None);
      continue;
    }
    const Cap cap = kCaps.at(upgrade.code);
    Tap(TabOf(upgrade).name);
    const Label& price = LabelNamed(std::string(upgrade.name) + (upgrade.paidInGems() ? "_Gem" : "_Coin"));
    const int firstLevel = upgrade.Level();
    for (int sold = 1; sold <= cap.sold; ++sold) {
      Call(upgrade.BuyControl());
      // A readsMaxAfter of 0 makes the right side false for every step, so "MAX" in red must not
      // appear at all. For 17 it is false up to step 16 and true from 17 on.
      EXPECT_EQ(price.text() == "MAX" && price.color == kRed, cap.readsMaxAfter && sold >= cap.readsMaxAfter)
          << sold;
    }
    EXPECT_EQ(upgrade.Level(), firstLevel + cap.sold);
    EXPECT_NEAR(upgrade.stat.value.Get(), cap.value, 1e-5);

    // With funds left over, one more tap must leave the whole record as it was and explain why.
    const Data atCap = Database::data;
    Tap(upgrade.BuyControl());
    EXPECT_TRUE(Database::data == atCap);
    EXPECT_TRUE(Shows(kAtMax));
  }
}

// Ads pay for steps without testing the cap, so the offer must go once the cap is reached: an armour below
// nothing would heal her with every hit, and a cool-down below nothing would never let a spell rest.
TEST_F(UpgradeTest, NoAdTakesAStatPastItsCap) {
  Data record = Collector(0);
  record.Armor_Gem = record.Evasion_Gem = 1e9;
  Launch(record, "HomeScene");
  for (const auto& [code, cap] : kCaps) {
    // The result is dereferenced unchecked, so each code in kCaps must exist in Upgrades().
    const Upgrade& upgrade = *std::ranges::find(Upgrades(), code, &Upgrade::code);
    SCOPED_TRACE(upgrade.name);
    Tap(TabOf(upgrade).name);
    int watched = 0;
    // The bound lets one ad more than the cap allows go through. An offer that is not withdrawn
    // then gives a count of cap.sold + 1 and fails below, instead of looping for ever.
    while (CanTap(upgrade.AdControl()) && watched <= cap.sold) {
      WatchAd(std::string(upgrade.rewardName));
      ++watched;
    }
    EXPECT_EQ(watched, cap.sold);
    EXPECT_NEAR(upgrade.stat.value.Get(), cap.value, 1e-5);
    EXPECT_TRUE(upgrade.Capped());
  }
}

// Two ads take the armour from level 28 to 30, where the offer must go and the stat must turn to
// the danger colour.
TEST_F(UpgradeTest, WithdrawsTheAdOfferAtTheCap) {
  Data record = Collector(0, 1);
  record.Armor_Level = 28;
  Open(record, "GemUpgrade");
  WatchAd("Gem_Defense");
  WatchAd("Gem_Defense");
  EXPECT_FALSE(CanTap(Ad("Gem_Defense")));
  EXPECT_EQ(LabelNamed("Armor_Info").color, kit::kDanger);

  // Starting again from the save shows that the withdrawal follows from the stored level and not
  // from the ads watched in this session.
  Open(Saved(), "GemUpgrade");
  EXPECT_FALSE(CanTap(Ad("Gem_Defense")));
  // She has no gems either, yet she must hear about the cap and not be sent to the shop: the cap
  // is tested before the funds.
  Tap("Armor_Button::IncreaseArmor");
  EXPECT_TRUE(Shows(kAtMax));
  EXPECT_THAT(bridge.Events("gt_game_functionui"), IsEmpty());
}

// Holds her just short of the prices, as with 1999 gold against the 2000 of EarthSpike, and
// expects a notice, an untouched record and the shop that sells what is missing.
TEST_F(UpgradeTest, SendsAPlayerWhoIsShortToTheShop) {
  Data record = Regular();
  record.Coin = 1999;
  record.Level1_Gem = 499;
  record.MagicBall_coolTime = 0.5f;
  const std::array<std::string, 4> cases[] = {
      {"MagicBall", "MagicBall_Cooltime_Button::MagicBallCooltimeButton", "Not enough gold", "shopgoldjump"},
      {"EarthSpike", "EarthSpike_Purchase::EarthSpikePurchase", "Not enough gold", "shopgoldjump"},
      {"GemUpgrade", "Evasion_Button::IncreaseRange", "Not enough gems", "shopgemjump"}};
  for (const auto& [tab, button, notice, jump] : cases) {
    SCOPED_TRACE(button);
    // Each row launches afresh, which also clears away the shop that the row before it opened.
    Open(record, tab);
    const Data before = Database::data;
    Tap(button);
    EXPECT_TRUE(Database::data == before);
    EXPECT_TRUE(Shows(notice));
    EXPECT_THAT(bridge.Events("gt_game_functionui"), Contains("id=" + jump + " eventId=gt_game_functionui"));
    EXPECT_FALSE(CanTap(button)) << "the shop covers it";
  }
}

// At stage 2 the price is taken from the second gem. Of the 142 she holds, the armour takes 112
// and the first curse step the remaining 30, so the second curse step is refused.
TEST_F(UpgradeTest, PricesGemsInTheColourInUse) {
  Data record = Collector(0, 2);
  record.Armor_Gem = 1125;
  record.Level2_Gem = 112 + 30;
  Open(record, "GemUpgrade");
  Tap("Armor_Button::IncreaseArmor");
  Tap("DefendCurse_Button::IncreaseDefendCurseCount");
  Tap("DefendCurse_Button::IncreaseDefendCurseCount");
  EXPECT_TRUE(Shows("Not enough gems"));
  EXPECT_THAT(bridge.Events("gt_currency_cost"),
              ElementsAre(HasSubstr("=level2_gem change=112 currencyleft=30 ")));
  // A tenth of 1125 is 112.5 and one and a half times 1125 is 1687.5. The expected 112 and 1688
  // are both what rounding halves to the even number gives.
  EXPECT_EQ(Saved().Armor_Gem, 1688);
  EXPECT_EQ(Saved().Level2_Gem, 0);
  EXPECT_EQ(Saved().DefendCurse_Level1, 1);
  EXPECT_EQ(Saved().DefendCurse_Level2, 1);

  // At stage 4 the first evasion price shows as a dash and the step can still be bought; the price
  // after it shows as one gem.
  Open(Collector(0, 4), "GemUpgrade");
  EXPECT_EQ(LabelNamed("Evasion_Gem").text(), "-");
  Tap("Evasion_Button::IncreaseRange");
  EXPECT_EQ(Saved().Evasion, 2);
  EXPECT_EQ(LabelNamed("Evasion_Gem").text(), "1");
}

// Gives her exactly the price, so that the purchase must leave no gold. Spells that need a later
// stage are first tried one stage too early.
TEST_F(UpgradeTest, UnlocksEachSpellAtItsStageForItsPrice) {
  const std::tuple<std::string, int, int> spells[] = {
      {"EarthSpike", 2000, 1},    {"ArcaneChargeBlast", 3000, 1}, {"OrbitSphere", 3000, 1},
      {"StrikeThunder", 3000, 1}, {"StrikeSphereBlast", 3000, 1}, {"StoneShield", 3000, 1},
      {"ShadowBeam", 10000, 2},   {"StormWall", 30000, 3},        {"LightCleave", 50000, 4},
      {"BloodSmash", 100000, 5}};
  for (const auto& [spell, price, stage] : spells) {
    SCOPED_TRACE(spell);
    const std::string buy = fmt::format("{0}_Purchase::{0}Purchase", spell);
    Data record = Regular();
    record.Coin = price;
    if (stage > 1) {
      record.Stage = stage - 1;
      Open(record, spell);
      EXPECT_TRUE(Shows(fmt::format("Reach stage {}", stage)));
      EXPECT_FALSE(CanTap(buy));
      // Call reaches the control even though it cannot be tapped, so this shows that the purchase
      // itself refuses and not just the screen.
      Call(buy);
      EXPECT_EQ(Database::data.Coin, price);
    }
    record.Stage = stage;
    Open(record, spell);
    // Comparing all the numbers of the record catches a purchase that changes anything besides the
    // gold and the ownership flag.
    Numbers expected = NumbersOf(Database::data);
    expected.at("Coin") = 0;
    expected.at(spell + "_Purchase") = true;
    Tap(buy);
    EXPECT_EQ(NumbersOf(Saved()), expected);
    EXPECT_THAT(bridge.Events("gt_currency_cost"),
                ElementsAre(HasSubstr(fmt::format("change={} currencyleft=0 ", price))));
    EXPECT_FALSE(CanTap(buy));
    EXPECT_TRUE(Shows("Lv 1"));
  }
}

// Goes through three tabs and expects the last one to be the only one on show. The back key and
// the close control are then each tried on an open panel.
TEST_F(UpgradeTest, ShowsOneTabAtATimeAndReopensItAfterClosing) {
  Launch(Collector(0), "HomeScene");
  for (const char* tab : {"MagicBall", "ShadowBeam", "HPUpgrade"}) Tap(tab);
  EXPECT_THAT(bridge.Events("gt_game_functionui"),
              Contains("id=upgrade eventId=gt_game_functionui").Times(2));
  EXPECT_FALSE(Shows("Magic Ball") || Shows("Shadow Beam"));

  Back();
  EXPECT_FALSE(CanTap("MaxHP_Button::MaxHP"));
  Tap("HPUpgrade");
  EXPECT_TRUE(CanTap("MaxHP_Button::MaxHP"));
  Tap("CloseUpgrade::CloseMagicPanel");
  EXPECT_FALSE(Shows("Lv "));
}

// The three steps cost 11,875 gold, all she has. Half is 5937.5, shown and paid as 5,938. The ad
// lifts the level to 5 but adds nothing to the refund, since no gold was paid for it.
TEST_F(UpgradeTest, ResetRefundsHalfOfTheGoldPaidOnceConfirmed) {
  Open(Collector(2500 + 3750 + 5625), "MagicBall");
  for (int i = 0; i < 3; ++i) Tap("MagicBall_Damage_Button::MagicBallDamageButton");
  WatchAd("MagicBall_Damage");
  const auto ask = [&](std::string_view control) {
    Tap(control);
    // A panel takes no tap until it has popped in, so the next tap has to wait for it.
    Wait(0.4f);
  };
  ask("OpenMagicReset");
  ask("MagicReset::MagicBallReset_Button");
  EXPECT_TRUE(Shows("Spell: Magic Ball") && Shows("Gold back : 5,938"));
  // Declining must leave the level alone before the same question is asked again and confirmed.
  Tap("MagicReset::NoButton");
  EXPECT_EQ(LabelNamed("MagicBall_Damage_Level").text(), "Lv 5");

  ask("MagicReset::MagicBallReset_Button");
  Tap("MagicReset::YesButton");
  EXPECT_EQ(Saved().Coin, 5938);
  EXPECT_EQ(LabelNamed("MagicBall_Damage_Level").text(), "Lv 1");
  EXPECT_THAT(
      bridge.Events("gt_currency_get"),
      ElementsAre("currencytype=gold change=5938 currencyleft=5938 method=home_resetupgrade_magicball "
                  "eventId=currency_get"));
}

TEST_F(UpgradeTest, ResetRestoresTheChosenSpellAndNoOther) {
  // Pairs the name in the reset control with the prefix of the fields it resets. They can differ:
  // StrikeThunder resets the LightningPillarBlast_ fields, and the prefix for BloodSmash has a
  // small "s".
  const std::pair<std::string, std::string> spells[] = {{"MagicBallReset", "MagicBall_"},
                                                        {"EarthSpikeReset", "EarthSpike_"},
                                                        {"ArcaneChargeBlast", "ArcaneChargeBlast_"},
                                                        {"OrbitSphere", "OrbitSphere_"},
                                                        {"StrikeThunder", "LightningPillarBlast_"},
                                                        {"StrikeSphereBlast", "StrikeSphereBlast_"},
                                                        {"StoneShield", "EarthShield_"},
                                                        {"ShadowBeam", "ShadowBeam_"},
                                                        {"StormWall", "StormWall_"},
                                                        {"LightCleave", "LightCleave_"},
                                                        {"BloodSmash", "Bloodsmash_"}};
  Launch(Collector(1e7), "HomeScene");
  // Taken before anything is bought, as the values a reset must return to. Ownership is already
  // set here, so a reset spell is expected to remain hers.
  const Numbers fresh = NumbersOf(Database::data);
  // One step of everything gives each spell something to lose, so a reset that reaches too far
  // shows up.
  for (const Upgrade& upgrade : Upgrades()) Call(upgrade.BuyControl());

  for (const auto& [selector, prefix] : spells) {
    // Read again for each spell, so the resets already made belong to the starting point.
    Numbers expected = NumbersOf(Database::data);
    // The refund must be worked out before the loop below, which puts the spell's AmountCoin back
    // to its fresh value as well.
    expected.at("Coin") += expected.at(prefix + "AmountCoin") / 2;
    for (auto& [name, value] : expected) {
      if (name.starts_with(prefix)) value = fresh.at(name);
    }
    Call("MagicReset::" + selector + "_Button");
    Call("MagicReset::YesButton");
    EXPECT_EQ(NumbersOf(Saved()), expected) << selector;
  }
}

}  // namespace
}  // namespace sb
