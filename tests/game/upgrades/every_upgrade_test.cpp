/*
 * Takes the first step of every home upgrade twice, once for its exact price and once for an ad
 * when the player is one coin or gem short. Each row of `kFirstSteps` becomes a test parameter,
 * from which the fixture works out the tab, the currency and the names of the labels. `OpenWith`
 * predicts the whole record after the step, and `ExpectSavedAndShown` compares every saved field
 * with it, so a side effect on an unrelated field fails too. A new upgrade needs a row here, and a
 * new type a tab in `kTabs` as well.
 */
#include <fmt/core.h>

#include "game/upgrades/upgrade_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A new player's first step of each upgrade.
struct FirstStep {
  // The type times 1000 plus a number within the type: 12003 is the third upgrade of type 12. The
  // events report both the type and the full code.
  int code;
  // `reward` names the ad's reward and also the test itself, so it must be unique. `field` is the
  // name of the record's field, and the name of the level's field is made from it by adding
  // "_Level".
  std::string button, reward, field;
  // The value after the step, compared exactly and without tolerance. Literals such as 1.2f are
  // therefore written as floats: widened to double, they keep the rounding of a float, which a
  // plain 1.2 would not.
  double value;
  // The level after the step. Some upgrades arrive at 1 and others at 2, so it can't be assumed.
  int level;
  // The field that holds the price of the coming step. The step changes it from `price` to
  // `nextPrice`.
  std::string priceField;
  // The price has no common rule of growth: from 500 it goes to 750 for armour but to 1000 for
  // evasion, so both numbers are written out.
  int price, nextPrice;
};

// clang-format off
const FirstStep kFirstSteps[] = {
  {1001, "BaseDamage_Button::IncreaseBaseDamage", "Gem_Damage", "BaseMagicDamage", 1.2f, 2, "BaseDamage_Gem", 500, 1000},
  {1002, "Armor_Button::IncreaseArmor", "Gem_Defense", "Armor", 0.97f, 1, "Armor_Gem", 500, 750},
  {1003, "Evasion_Button::IncreaseRange", "Gem_Evasion", "Evasion", 2, 1, "Evasion_Gem", 500, 1000},
  {1004, "BuffTime_Button::IncreaseBuffTime", "Gem_BuffTime", "Buff_MaxTime", 190, 2, "Buff_MaxTime_Gem", 500, 1000},
  {2001, "MaxHP_Button::MaxHP", "Base_MaxHP", "_PlayerMaxHP", 24.000000953674316, 2, "maxhp_coin", 1000, 1800},
  {2002, "Generation_Button::Generation", "Base_Generation", "_GenerationHP", 0.001f, 1, "generation_coin", 2000, 3000},
  {2003, "MoveSpeed_Button::MoveSpeed", "Base_MoveSpeed", "_speedOrigin", 0.056649998f, 2, "movespeed_coin", 3000, 6000},
  {2004, "CriticalChance_Button::CriticalChance", "Base_CriticalChance", "CriticalChance", 1, 1, "CriticalChance_Coin", 3000, 4500},
  {2005, "Critical_Damage_Button::CriticalDamage", "Base_CriticalDamage", "CriticalDamage", 2.4f, 2, "CriticalDamage_Coin", 3000, 4500},
  {3001, "MagicBall_Damage_Button::MagicBallDamageButton", "MagicBall_Damage", "MagicBall_damage", 3, 2, "MagicBall_damage_Coin", 2500, 3750},
  {3002, "MagicBall_Add_Button::MagicBallAddButton", "MagicBall_Add", "MagicBall_count", 2, 2, "MagicBall_count_Coin", 2000, 3000},
  {3003, "MagicBall_Reflect_Button::MagicBallReflectButton", "MagicBall_Reflect", "MagicBall_reflectMax", 1, 2, "MagicBall_reflectMax_Coin", 3000, 4500},
  {3004, "MagicBall_Cooltime_Button::MagicBallCooltimeButton", "MagicBall_Cooltime", "MagicBall_coolTime", 0.98f, 2, "MagicBall_coolTime_Coin", 5000, 7500},
  {3005, "MagicBall_Speed_Button::MagicBallSpeedButton", "MagicBall_Speed", "MagicBall_speed", 10.5f, 2, "MagicBall_speed_Coin", 2000, 3000},
  {4001, "EarthSpike_Damage_Button::EarthSpikeDamageButton", "EarthSpike_Damage", "EarthSpike_damage", 15, 2, "EarthSpike_damage_Coin", 2500, 3750},
  {4002, "EarthSpike_Size_Button::EarthSpikeSizeButton", "EarthSpike_Size", "EarthSpike_size", 1.05f, 2, "EarthSpike_size_Coin", 3000, 4500},
  {4003, "EarthSpike_Cooltime_Button::EarthSpikeCooltimeButton", "EarthSpike_Cooltime", "EarthSpike_cooltime", 14.5f, 2, "EarthSpike_cooltime_Coin", 5000, 7500},
  {5001, "ArcaneChargeBlast_Damage_Button::ArcaneChargeBlastDamageButton", "Arcane_Damage", "ArcaneChargeBlast_damage", 12, 2, "ArcaneChargeBlast_damage_Coin", 2500, 3750},
  {5002, "ArcaneChargeBlast_Range_Button::ArcaneChargeBlastRangeButton", "Arcane_Range", "ArcaneChargeBlast_size", 0.84f, 2, "ArcaneChargeBlast_size_Coin", 3000, 4500},
  {5003, "ArcaneChargeBlast_Count_Button::ArcaneChargeBlastCountButton", "Arcane_Count", "ArcaneChargeBlast_Count", 2, 2, "ArcaneChargeBlast_Count_Coin", 3000, 4500},
  {5004, "ArcaneChargeBlast_Cooltime_Button::ArcaneChargeBlastCooltimeButton", "Arcane_Cooltime", "ArcaneChargeBlast_coolTime", 14.5f, 2, "ArcaneChargeBlast_coolTime_Coin", 5000, 7500},
  {6001, "OrbitSphere_Damage_Button::OrbitSphereDamageButton", "Orbit_Damage", "OrbitSphere_damage", 12, 2, "OrbitSphere_damage_Coin", 3500, 5250},
  {6002, "OrbitSphere_Count_Button::OrbitSphereCountButton", "Orbit_Count", "OrbitSphere_maxsphere", 2, 2, "OrbitSphere_maxsphere_Coin", 5000, 7500},
  {6003, "OrbitSphere_Range_Button::OrbitSphereRangeButton", "Orbit_Range", "OrbitSphere_radius", 0.84f, 2, "OrbitSphere_radius_Coin", 3500, 5250},
  {6004, "OrbitSphere_Speed_Button::OrbitSphereSpeedButton", "Orbit_Speed", "OrbitSphere_speed", 1.1f, 2, "OrbitSphere_speed_Coin", 3000, 4500},
  {6005, "OrbitSphere_Size_Button::OrbitSphereSizeButton", "Orbit_Cooltime", "OrbitSphere_MakeTime", 14.5f, 2, "OrbitSphere_MakeTime_Coin", 3000, 4500},
  {7001, "StrikeThunder_Damage_Button::StrikeThunderDamageButton", "Thunder_Damage", "LightningPillarBlast_damage", 15, 2, "LightningPillarBlast_damage_Coin", 2500, 3750},
  {7002, "StrikeThunder_Count_Button::StrikeThunderCountButton", "Thunder_Count", "LightningPillarBlast_makeLightning", 3, 2, "LightningPillarBlast_makeLightning_Coin", 3000, 4500},
  {7003, "StrikeThunder_Cooltime_Button::StrikeThunderCooltimeButton", "Thunder_Cooltime", "LightningPillarBlast_Magic_CoolTime", 14.5f, 2, "LightningPillarBlast_Magic_CoolTime_Coin", 5000, 7500},
  {8001, "StrikeSphereBlast_Damage_Button::StrikeSphereBlastDamageButton", "Meteo_Damage", "StrikeSphereBlast_damage", 9, 2, "StrikeSphereBlast_damage_Coin", 2500, 3750},
  {8002, "StrikeSphereBlast_Count_Button::StrikeSphereCountButton", "Meteo_Count", "StrikeSphereBlast_makeSphere", 3, 2, "StrikeSphereBlast_makeSphere_Coin", 3000, 4500},
  {8003, "StrikeSphereBlast_Range_Button::StrikeSphereBlastRangeButton", "Meteo_Range", "StrikeSphereBlast_size", 0.84f, 2, "StrikeSphereBlast_size_Coin", 3000, 4500},
  {8004, "StrikeSphereBlast_Cooltime_Button::StrikeSphereBlastCooltimeButton", "Meteo_Cooltime", "StrikeSphereBlast_coolTime", 14.5f, 2, "StrikeSphereBlast_coolTime_Coin", 5000, 7500},
  {9001, "StoneShield_Cooltime_Button::StoneShieldCooltimeButton", "Shield_Cooltime", "EarthShield_coolTime", 29.5f, 2, "EarthShield_coolTime_Coin", 5000, 7500},
  {9002, "StoneShield_Duration_Button::StoneShieldDurationButton", "Shield_Duration", "EarthShield_duration", 3.2f, 2, "EarthShield_duration_Coin", 5000, 7500},
  {9003, "StoneShield_Heal_Button::StoneShieldHealButton", "Shield_Heal", "EarthShield_Heal", 0.22f, 2, "EarthShield_Heal_Coin", 5000, 7500},
  {10001, "ShadowBeam_Damage_Button::ShadowBeamDamageButton", "ShadowBeam_Damage", "ShadowBeam_Damage", 30, 2, "ShadowBeam_Damage_Coin", 7000, 10500},
  {10002, "ShadowBeam_DurationStun_Button::ShadowBeamDurationStunButton", "ShadowBeam_Stun", "ShadowBeam_DurationStun", 0.7f, 2, "ShadowBeam_DurationStun_Coin", 10000, 15000},
  {10003, "ShadowBeam_Cooltime_Button::ShadowBeamCooltimeButton", "ShadowBeam_Cooltime", "ShadowBeam_CoolTime", 19.5f, 2, "ShadowBeam_CoolTime_Coin", 7000, 10500},
  {11001, "StormWall_Damage_Button::StormWallDamage_Button", "Storm_Damage", "StormWall_Damage", 4.5f, 2, "StormWall_Damage_Coin", 10000, 15000},
  {11002, "StormWall_Duration_Button::StormWallDuration_Button", "Storm_Duration", "StormWall_Duration", 2.2f, 2, "StormWall_Duration_Coin", 12000, 18000},
  {11003, "StormWall_Size_Button::StormWallSize_Button", "Storm_Range", "StormWall_Size", 0.525f, 2, "StormWall_Size_Coin", 15000, 22500},
  {11004, "StormWall_Cooltime_Button::StormWallCooltime_Button", "Storm_Cooltime", "StormWall_CoolTime", 19.5f, 2, "StormWall_CoolTime_Coin", 20000, 30000},
  {12001, "LightCleave_Damage_Button::LightCleaveDamage_Button", "Cleave_Damage", "LightCleave_Damage", 75, 2, "LightCleave_Damage_Coin", 10000, 15000},
  {12002, "LightCleave_Count_Button::LightCleaveCount_Button", "Cleave_Revival", "LightCleave_UndeadCount", 2, 2, "LightCleave_UndeadCount_Coin", 30000, 45000},
  {12003, "LightCleave_Size_Button::LightCleaveSize_Button", "Cleave_Size", "LightCleave_Size", 0.525f, 2, "LightCleave_Size_Coin", 30000, 45000},
  {12004, "LightCleave_Cooltime_Button::LightCleaveCooltime_Button", "Cleave_Cooltime", "LightCleave_Cooltime", 14.5f, 2, "LightCleave_Cooltime_Coin", 20000, 30000},
  {13001, "BloodSmash_Damage_Button::BloodSmashDamage_Button", "BloodSmash_Damage", "Bloodsmash_Damage", 150, 2, "Bloodsmash_Damage_Coin", 50000, 75000},
  {13002, "BloodSmash_BloodingRate_Button::BloodSmashBloodingRate_Button", "BloodSmash_BloodingRate", "Bloodsmash_BloodingRate", 0.22f, 2, "Bloodsmash_BloodingRate_Coin", 80000, 120000},
  {13003, "BloodSmash_BloodingDamage_Button::BloodSmashBloodingDamage_Button", "BloodSmash_BloodingDamage", "Bloodsmash_BloodingDamage", 0.120000005f, 2, "Bloodsmash_BloodingDamage_Coin", 60000, 90000},
  {13004, "BloodSmash_BloodingDuration_Button::BloodSmashBloodingDuration_Button", "BloodSmash_BloodingDuration", "Bloodsmash_BloodingDuration", 2.2f, 2, "Bloodsmash_BloodingDuration_Coin", 60000, 90000},
  {13005, "BloodSmash_Cooltime_Button::BloodSmashCooltime_Button", "BloodSmash_Cooltime", "Bloodsmash_CoolTime", 19.5f, 2, "Bloodsmash_CoolTime_Coin", 50000, 75000},
};
// clang-format on

// By type, from 1.
const struct {
  // The name by which the upgrade screen is opened at this tab.
  const char* name;
  // The field that counts the coins spent on a spell. It stays null for the first two types, which
  // belong to no spell and keep no such count.
  const char* spent = nullptr;
} kTabs[] = {{"GemUpgrade"},
             {"HPUpgrade"},
             {"MagicBall", "MagicBall_AmountCoin"},
             {"EarthSpike", "EarthSpike_AmountCoin"},
             {"ArcaneChargeBlast", "ArcaneChargeBlast_AmountCoin"},
             {"OrbitSphere", "OrbitSphere_AmountCoin"},
             {"StrikeThunder", "LightningPillarBlast_AmountCoin"},
             {"StrikeSphereBlast", "StrikeSphereBlast_AmountCoin"},
             {"StoneShield", "EarthShield_AmountCoin"},
             {"ShadowBeam", "ShadowBeam_AmountCoin"},
             {"StormWall", "StormWall_AmountCoin"},
             {"LightCleave", "LightCleave_AmountCoin"},
             {"BloodSmash", "Bloodsmash_AmountCoin"}};

// The constants below are worked out from `step` and from each other in the order of their
// declaration, so `step` has to stay first and `type` ahead of `gems`.
class EveryUpgrade : public UpgradeTest, public testing::WithParamInterface<FirstStep> {
 protected:
  const FirstStep& step = GetParam();
  // Whole division drops the upgrade's own number: 12003 / 1000 = 12. As types count from 1, the
  // tab is found at `type - 1`.
  const int type = step.code / 1000;
  // Only type 1 is paid in gems. The other types cost coins.
  const bool gems = type == 1;
  // Cuts at the first "_Button", which matters for names that contain it twice:
  // "StormWall_Damage_Button::StormWallDamage_Button" gives "StormWall_Damage". The labels of the
  // row begin with this.
  const std::string row = step.button.substr(0, step.button.find("_Button"));

  // Returns the whole record as the step alone should leave it.
  Numbers OpenWith(double funds) {
    Open(Collector(funds, gems ? 1 : 5), kTabs[type - 1].name);
    // Taken after the screen is open, so anything that opening changes belongs to the starting
    // point and only the step's own changes are predicted.
    Numbers expected = NumbersOf(Database::data);
    // `at` throws for a name the record doesn't have, so a misspelt field in the table fails the
    // test and doesn't slip in as a new entry.
    expected.at(step.field) = step.value;
    expected.at(step.field + "_Level") = step.level;
    expected.at(step.priceField) = step.nextPrice;
    // More balls or more reflections also set the ball's damage, to 1.6. Without this line the two
    // upgrades would fail on a field that isn't their own.
    if (step.code == 3002 || step.code == 3003) expected.at("MagicBall_damage") = 1.6f;
    // The halved speed is a field of its own and gets the same value as the original speed at this
    // step.
    if (step.code == 2003) expected.at("_speedHalved") = step.value;
    // Kept from before the step, to show later that the description has changed.
    caption_ = LabelNamed(row + "_Info").text();
    return expected;
  }

  // Must follow `OpenWith` and the step itself, because it relies on the caption stored there.
  void ExpectSavedAndShown(const Numbers& expected) {
    // Goes through the saved record and not the one in memory, so a step that is applied but not
    // saved fails. The field's name is printed with a mismatch.
    for (const auto& [name, value] : NumbersOf(Saved())) EXPECT_EQ(value, expected.at(name)) << name;
    EXPECT_EQ(LabelNamed(row + "_Level").text(), fmt::format("Lv {}", step.level));
    // The price label shows the next price, with separators between the thousands, and ends in the
    // currency's name.
    EXPECT_EQ(LabelNamed(row + (gems ? "_Gem" : "_Coin")).text(), N0(step.nextPrice));
    // Only a change is required. The wording and the numbers of the description are not checked.
    EXPECT_NE(LabelNamed(row + "_Info").text(), caption_);
  }

  // The level in the event is the one reached by the step. `method` tells apart a purchase with
  // gems, one with coins and one by ad.
  std::string LevelEvent(std::string_view method) const {
    return fmt::format("type={} upgradeitem={} magiclevel={} method={} eventId=gt_homeupgrade", type,
                       step.code, step.level, method);
  }

 private:
  std::string caption_;
};

// With funds equal to the price, the test covers the border case that exactly enough is enough,
// and the balance must end at zero.
TEST_P(EveryUpgrade, IsBoughtForExactlyItsPrice) {
  Numbers expected = OpenWith(step.price);
  expected.at(gems ? "Level1_Gem" : "Coin") = 0;
  // A purchase counts towards what was spent on the spell. In the test with the ad this count is
  // left out of the prediction, so there it has to stay as it was.
  if (const char* spent = kTabs[type - 1].spent) expected.at(spent) = step.price;
  // The ad is offered only to a player who can't pay. After the purchase the balance is 0 and the
  // next price is out of reach, so the same ad can be tapped.
  EXPECT_FALSE(CanTap(Ad(step.reward)));

  Tap(step.button);

  ExpectSavedAndShown(expected);
  EXPECT_TRUE(CanTap(Ad(step.reward)));
  EXPECT_THAT(
      bridge.Events("gt_currency_cost"),
      ElementsAre(fmt::format("currencytype={} change={} currencyleft=0 method=upgrade eventId=currency_cost",
                              gems ? "level1_gem" : "gold", step.price)));
  std::vector levelEvents{LevelEvent(gems ? "gemupgrade" : "coinupgrade")};
  // Buying this upgrade with coins sends no upgrade event, though getting it for an ad does. Its
  // cost event is sent like the others.
  if (row == "Generation") levelEvents.clear();
  EXPECT_EQ(bridge.Events("gt_homeupgrade"), levelEvents);
}

TEST_P(EveryUpgrade, IsGivenForAnAdWhenSheIsShort) {
  // One short of the price, for instance 499 for an upgrade at 500. The prediction isn't touched
  // any further, so the 499 must all still be there afterwards.
  const Numbers expected = OpenWith(step.price - 1);

  WatchAd(step.reward);

  ExpectSavedAndShown(expected);
  EXPECT_THAT(bridge.Events("gt_ad_button_click"), ElementsAre(testing::EndsWith("=reward_home_upgrade")));
  // The step counts as an upgrade and is reported with its own method, but as nothing was paid
  // there must be no cost event.
  EXPECT_THAT(bridge.Events("gt_homeupgrade"), ElementsAre(LevelEvent("adupgrade")));
  EXPECT_THAT(bridge.Events("gt_currency_cost"), IsEmpty());
}

// GoogleTest finds this by its name in the namespace of `FirstStep`. `PrintToStringParamName`
// builds each test's name from the output, so it may hold only letters, digits and underscores.
void PrintTo(const FirstStep& step, std::ostream* out) { *out << step.reward; }
INSTANTIATE_TEST_SUITE_P(Upgrades, EveryUpgrade, testing::ValuesIn(kFirstSteps),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sb
