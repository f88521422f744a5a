/*
 * Holds the upgrade screen's fixed data: one row for each upgrade and one for each tab. Small
 * constexpr helpers build a row's step and cap, and a few functions bound a value or change a
 * second one along with the step. The rows point to members of Data and to prices in Database, so
 * the tables stay constant while the player's progress lives there. UpgradeButton takes a row to
 * sell a level, UpgradeLabels takes a row to print it, and SpellPurchase and MagicReset take a
 * tab.
 */
#include "game/core/database.h"
#include "game/upgrades/upgrades.h"

namespace sb {
namespace {

using Limit = Upgrade::Limit;

// The function in the last argument is for what a factor alone cannot do, such as keeping a bound
// or lifting a stat from zero. UpgradeButton::Sell also reads the true flag set here: on a Times
// row whose value is zero or less it sells as usual but makes no level report, so turning a Plus
// row into a Times row can change its reports too.
constexpr Upgrade::Step Times(float factor, void (*then)(Data&) = nullptr) { return {true, factor, then}; }
// A negative amount lowers the stat, as on the cool-down rows: Plus(-0.5f) takes 8 to 7.5. Equal
// steps do not stop at zero by themselves, so a row with a falling stat needs a cap.
constexpr Upgrade::Step Plus(float amount, void (*then)(Data&) = nullptr) { return {false, amount, then}; }

// For a stat that falls with each step: the number is a floor for the stat itself, not a level.
constexpr Limit DownTo(float value) { return {Limit::Kind::DownTo, value}; }
constexpr Limit UpTo(float value) { return {Limit::Kind::UpTo, value}; }
// Counts levels instead of looking at the stat, so the end does not depend on the starting value
// or on rounding in sums of steps such as 0.2f, which float cannot hold exactly. The level travels
// as a float, like the other limits; whole numbers up to 16,777,216 are exact in it.
constexpr Limit ToLevel(float level) { return {Limit::Kind::Level, level}; }
// As the second argument of Max this is not the same as leaving the argument out: an omitted limit
// falls back to the first, while kNever is stored as given. The ball cool-down and the bleeding
// rate use it so, and their labels therefore do not share the limit that refuses the sale.
constexpr Limit kNever;

// A row with this names no limit, so what slows its growth is the price. Factors grow steeply: ten
// steps of 1.5 multiply a damage by about 57.7, where ten steps of Plus(1) add 10.
constexpr Upgrade::Cap kNoCap;
// A cap holds two limits: the first refuses the sale, the second makes the row read MAX, and with
// one argument both are the same. Max(DownTo(5), ToLevel(21)) refuses by value but reads MAX by
// level, so the two may come at different times, depending on where the stat began.
constexpr Upgrade::Cap Max(Limit refuses, std::optional<Limit> readsMax = {}) {
  return {refuses, readsMax.value_or(refuses)};
}
// The caption turns red together with the price.
constexpr Upgrade::Cap Red(Limit refuses, std::optional<Limit> readsMax = {}) {
  // MoveSpeed shows the two limits apart: it reads MAX from 0.09 but refuses at 0.1. From 0.09 the
  // factor 1.03 gives about 0.0927, 0.0955 and 0.0983, and the fourth step is held at 0.1, so
  // levels are still sold while the label says MAX.
  return {refuses, readsMax.value_or(refuses), true};
}

// Shared by the rows for extra balls and for bounces, so each of those purchases costs a fifth of
// the damage: 100 becomes 80, then 64. The MagicBall_Damage row raises the same value by 1.5, so
// one step of each nets 1.5 x 0.8 = 1.2. Only the value moves here, not that row's level or price.
void WeakenBall(Data& data) { data.MagicBall_damage *= 0.8f; }
// Steps of 0.02 are not exact in float and need not land on 0.5, so the last one is cut: 0.51 -
// 0.02 = 0.49 becomes 0.5. The bound must equal the DownTo limit of the same row; a higher one
// would keep the limit from being reached, and sales would go on without effect.
void BoundBallCooltime(Data& data) { data.MagicBall_coolTime = std::max(data.MagicBall_coolTime, 0.5f); }
// Pairs with DownTo(5) on the EarthSpike_Cooltime row. From 5.5 a step lands on 5 exactly, but
// from 5.2 it would give 4.7, which is set to 5.
void BoundSpikeCooltime(Data& data) { data.EarthSpike_cooltime = std::max(data.EarthSpike_cooltime, 5.f); }
// Zero times 1.1 is zero, so a player without regeneration gets 0.001 as a first value; the next
// step makes it 0.0011. At the top, 0.48 x 1.1 = 0.528 is cut to 0.5, the number in the row's UpTo
// limit.
void BoundRegeneration(Data& data) {
  data._GenerationHP = data._GenerationHP <= 0 ? 0.001f : std::min(data._GenerationHP, 0.5f);
}
// The 1.03 repeats the factor of the MoveSpeed row, so that _speedHalved grows at the rate of
// _speedOrigin; change them together. The bound matches the row's first limit: 0.098 x 1.03 =
// 0.10094 becomes 0.1.
void SpeedDiagonals(Data& data) {
  data._speedHalved *= 1.03f;
  data._speedOrigin = std::min(data._speedOrigin, 0.1f);
}

// clang-format off
#define MAGE(value, price, priceFactor) {&Data::value, &Data::value##_Level, &Database::price, priceFactor}
// Both macros paste names, so the members must follow the pattern: SPELL(MagicBall_damage) needs
// Data::MagicBall_damage, Data::MagicBall_damage_Level and Database::MagicBall_damage_Coin, and a
// missing one does not compile. SPELL also fixes the price factor at 1.5, while MAGE takes the
// price's name and factor from the row.
#define SPELL(value) MAGE(value, value##_Coin, 1.5f)

// The code divided by 1,000 is the type of the row's tab in kTabs: 13005 belongs to 13,
// BloodSmash. The stat column decides what a row changes, whatever its name: 6005 is called
// OrbitSphere_Size but steps OrbitSphere_MakeTime by -0.5. The buy handlers follow no single
// pattern (MagicBallAddButton, StormWallSize_Button, IncreaseRange for Evasion), so they cannot be
// derived from the names. UpgradeLabels passes the last string to SetTerm, so even a Korean
// sentence there is a term and not free text.
constexpr Upgrade kUpgrades[] = {
  // code name                                 stat                                             step                                cap
  //      buy handler                          reward                                           effect                              caption
  {1001,  "BaseDamage",                        MAGE(BaseMagicDamage, BaseDamage_Gem, 2),        Times(1.2f),                        kNoCap,
          "IncreaseBaseDamage",                "Gem_Damage",                                    "UpgradeSpellPower",                "NowBaseDamage"},
  {1002,  "Armor",                             MAGE(Armor, Armor_Gem, 1.5f),                    Plus(-0.03f),                       Red(ToLevel(30)),
          "IncreaseArmor",                     "Gem_Defense",                                   "UpgradeArmor",                     "보석 업그레이드 : 현재 방어력"},
  {1003,  "Evasion",                           MAGE(Evasion, Evasion_Gem, 2),                   Plus(2),                            Red(ToLevel(25)),
          "IncreaseRange",                     "Gem_Evasion",                                   "UpgradeEvasion",                   "보석 업그레이드 : 현재 회피율"},
  {1004,  "BuffTime",                          MAGE(Buff_MaxTime, Buff_MaxTime_Gem, 2),         Plus(10),                           kNoCap,
          "IncreaseBuffTime",                  "Gem_BuffTime",                                  "UpgradeBuffTime",                  "현재 : 버프타임"},

  {2001,  "MaxHP",                             MAGE(_PlayerMaxHP, maxhp_coin, 1.8f),            Times(1.2f),                        kNoCap,
          "MaxHP",                             "Base_MaxHP",                                    "UpgradeMaxHP",                     "현재 : MaxHp"},
  {2002,  "Generation",                        MAGE(_GenerationHP, generation_coin, 1.5f),      Times(1.1f, BoundRegeneration),     Red(UpTo(0.5f)),
          "Generation",                        "Base_Generation",                               "UpgradeRegeneration",              "현재 : 체력재생율"},
  {2003,  "MoveSpeed",                         MAGE(_speedOrigin, movespeed_coin, 2),           Times(1.03f, SpeedDiagonals),       Red(UpTo(0.1f), UpTo(0.09f)),
          "MoveSpeed",                         "Base_MoveSpeed",                                "UpgradeMoveSpeed",                 "현재 : 이동속도"},
  {2004,  "CriticalChance",                    MAGE(CriticalChance, CriticalChance_Coin, 1.5f), Plus(1),                            Red(UpTo(100)),
          "CriticalChance",                    "Base_CriticalChance",                           "UpgradeCriticalChance",            "현재 : 치명타율"},
  {2005,  "Critical_Damage",                   MAGE(CriticalDamage, CriticalDamage_Coin, 1.5f), Times(1.2f),                        kNoCap,
          "CriticalDamage",                    "Base_CriticalDamage",                           "UpgradeCriticalDamage",            "현재 : 치명타 피해배율"},

  {3001,  "MagicBall_Damage",                  SPELL(MagicBall_damage),                         Times(1.5f),                        kNoCap,
          "MagicBallDamageButton",             "MagicBall_Damage",                              "UpgradeDamage",                    "현재 : 매직볼 공격력"},
  {3002,  "MagicBall_Add",                     SPELL(MagicBall_count),                          Plus(1, WeakenBall),                kNoCap,
          "MagicBallAddButton",                "MagicBall_Add",                                 "UpgradeExtraBall",                 "현재 : 추가발사 개수 공격력"},
  {3003,  "MagicBall_Reflect",                 SPELL(MagicBall_reflectMax),                     Plus(1, WeakenBall),                kNoCap,
          "MagicBallReflectButton",            "MagicBall_Reflect",                             "UpgradeBounce",                    "현재 : 튕기기 공격력"},
  {3004,  "MagicBall_Cooltime",                SPELL(MagicBall_coolTime),                       Plus(-0.02f, BoundBallCooltime),    Max(DownTo(0.5f), kNever),
          "MagicBallCooltimeButton",           "MagicBall_Cooltime",                            "UpgradeBallCooldown",              "현재 : 매직볼 쿨타임"},
  {3005,  "MagicBall_Speed",                   SPELL(MagicBall_speed),                          Times(1.05f),                       kNoCap,
          "MagicBallSpeedButton",              "MagicBall_Speed",                               "UpgradeFlightSpeed",               "현재 : 매직볼 비행속도"},

  {4001,  "EarthSpike_Damage",                 SPELL(EarthSpike_damage),                        Times(1.5f),                        kNoCap,
          "EarthSpikeDamageButton",            "EarthSpike_Damage",                             "UpgradeDamage",                    "현재 : 어스 스파이크 공격력"},
  {4002,  "EarthSpike_Size",                   SPELL(EarthSpike_size),                          Times(1.05f),                       kNoCap,
          "EarthSpikeSizeButton",              "EarthSpike_Size",                               "UpgradeSize",                      "현재 : 어스스파이크 크기"},
  {4003,  "EarthSpike_Cooltime",               SPELL(EarthSpike_cooltime),                      Plus(-0.5f, BoundSpikeCooltime),    Max(DownTo(5), ToLevel(21)),
          "EarthSpikeCooltimeButton",          "EarthSpike_Cooltime",                           "UpgradeCooldown",                  "현재 : 어스스파이크 쿨타임"},

  {5001,  "ArcaneChargeBlast_Damage",          SPELL(ArcaneChargeBlast_damage),                 Times(1.5f),                        kNoCap,
          "ArcaneChargeBlastDamageButton",     "Arcane_Damage",                                 "UpgradeDamage",                    "현재 : 비전폭발 공격력"},
  {5002,  "ArcaneChargeBlast_Range",           SPELL(ArcaneChargeBlast_size),                   Times(1.05f),                       kNoCap,
          "ArcaneChargeBlastRangeButton",      "Arcane_Range",                                  "UpgradeSize",                      "현재 : 비전 폭발 범위"},
  {5003,  "ArcaneChargeBlast_Count",           SPELL(ArcaneChargeBlast_Count),                  Plus(1),                            kNoCap,
          "ArcaneChargeBlastCountButton",      "Arcane_Count",                                  "UpgradeBlasts",                    "현재 : 비전폭발 폭발회수"},
  {5004,  "ArcaneChargeBlast_Cooltime",        SPELL(ArcaneChargeBlast_coolTime),               Plus(-0.5f),                        Max(DownTo(5), ToLevel(21)),
          "ArcaneChargeBlastCooltimeButton",   "Arcane_Cooltime",                               "UpgradeCooldown",                  "현재 : 비전폭발 쿨타임"},

  {6001,  "OrbitSphere_Damage",                SPELL(OrbitSphere_damage),                       Times(1.5f),                        kNoCap,
          "OrbitSphereDamageButton",           "Orbit_Damage",                                  "UpgradeDamage",                    "현재 : 위성공격력"},
  {6002,  "OrbitSphere_Count",                 SPELL(OrbitSphere_maxsphere),                    Plus(1),                            kNoCap,
          "OrbitSphereCountButton",            "Orbit_Count",                                   "UpgradeSpheres",                   "현재 : 위성 갯수"},
  {6003,  "OrbitSphere_Range",                 SPELL(OrbitSphere_radius),                       Times(1.05f),                       kNoCap,
          "OrbitSphereRangeButton",            "Orbit_Range",                                   "UpgradeOrbitRadius",               "현재 : 위성범위"},
  {6004,  "OrbitSphere_Speed",                 SPELL(OrbitSphere_speed),                        Times(1.1f),                        kNoCap,
          "OrbitSphereSpeedButton",            "Orbit_Speed",                                   "UpgradeOrbitSpeed",                "현재 : 위성 회전속도"},
  {6005,  "OrbitSphere_Size",                  SPELL(OrbitSphere_MakeTime),                     Plus(-0.5f),                        Max(ToLevel(21)),
          "OrbitSphereSizeButton",             "Orbit_Cooltime",                                "UpgradeReformTime",                "현재 : 위성 크기"},

  {7001,  "StrikeThunder_Damage",              SPELL(LightningPillarBlast_damage),              Times(1.5f),                        kNoCap,
          "StrikeThunderDamageButton",         "Thunder_Damage",                                "UpgradeDamage",                    "현재 : 번개타격 공격력"},
  {7002,  "StrikeThunder_Count",               SPELL(LightningPillarBlast_makeLightning),       Plus(2),                            kNoCap,
          "StrikeThunderCountButton",          "Thunder_Count",                                 "UpgradeBolts",                     "현재 : 번개타격 개수"},
  {7003,  "StrikeThunder_Cooltime",            SPELL(LightningPillarBlast_Magic_CoolTime),      Plus(-0.5f),                        Max(DownTo(5), ToLevel(21)),
          "StrikeThunderCooltimeButton",       "Thunder_Cooltime",                              "UpgradeCooldown",                  "현재 : 번개타격 쿨타임"},

  {8001,  "StrikeSphereBlast_Damage",          SPELL(StrikeSphereBlast_damage),                 Times(1.5f),                        kNoCap,
          "StrikeSphereBlastDamageButton",     "Meteo_Damage",                                  "UpgradeDamage",                    "현재 : 운석낙하 공격력"},
  {8002,  "StrikeSphereBlast_Count",           SPELL(StrikeSphereBlast_makeSphere),             Plus(2),                            kNoCap,
          "StrikeSphereCountButton",           "Meteo_Count",                                   "UpgradeMeteors",                   "현재 : 운석낙하 갯수"},
  {8003,  "StrikeSphereBlast_Range",           SPELL(StrikeSphereBlast_size),                   Times(1.05f),                       kNoCap,
          "StrikeSphereBlastRangeButton",      "Meteo_Range",                                   "UpgradeSize",                      "현재 : 운석낙하 폭발범위"},
  {8004,  "StrikeSphereBlast_Cooltime",        SPELL(StrikeSphereBlast_coolTime),               Plus(-0.5f),                        Max(DownTo(5), ToLevel(21)),
          "StrikeSphereBlastCooltimeButton",   "Meteo_Cooltime",                                "UpgradeCooldown",                  "현재 : 운석낙하 시전시간"},

  {9001,  "StoneShield_Cooltime",              SPELL(EarthShield_coolTime),                     Plus(-0.5f),                        Max(DownTo(15)),
          "StoneShieldCooltimeButton",         "Shield_Cooltime",                               "UpgradeCooldown",                  "현재 : 바위방어막 시전시간"},
  {9002,  "StoneShield_Duration",              SPELL(EarthShield_duration),                     Plus(0.2f),                         Max(ToLevel(11)),
          "StoneShieldDurationButton",         "Shield_Duration",                               "UpgradeDuration",                  "현재 : 바위방어막 지속시간"},
  {9003,  "StoneShield_Heal",                  SPELL(EarthShield_Heal),                         Plus(0.02f),                        Max(ToLevel(41)),
          "StoneShieldHealButton",             "Shield_Heal",                                   "UpgradeHeal",                      "nowStoneShieldHeal"},

  {10001, "ShadowBeam_Damage",                 SPELL(ShadowBeam_Damage),                        Times(1.5f),                        kNoCap,
          "ShadowBeamDamageButton",            "ShadowBeam_Damage",                             "UpgradeDamage",                    "현재 : 암흑광선 공격력"},
  {10002, "ShadowBeam_DurationStun",           SPELL(ShadowBeam_DurationStun),                  Plus(0.2f),                         kNoCap,
          "ShadowBeamDurationStunButton",      "ShadowBeam_Stun",                               "UpgradeStun",                      "현재 : 암흑광선 기절지속시간"},
  {10003, "ShadowBeam_Cooltime",               SPELL(ShadowBeam_CoolTime),                      Plus(-0.5f),                        Max(DownTo(5)),
          "ShadowBeamCooltimeButton",          "ShadowBeam_Cooltime",                           "UpgradeCooldown",                  "현재 : 암흑광선 시전시간"},

  {11001, "StormWall_Damage",                  SPELL(StormWall_Damage),                         Times(1.5f),                        kNoCap,
          "StormWallDamage_Button",            "Storm_Damage",                                  "UpgradeDamage",                    "현재 : 태풍 공격력"},
  {11002, "StormWall_Duration",                SPELL(StormWall_Duration),                       Plus(0.2f),                         kNoCap,
          "StormWallDuration_Button",          "Storm_Duration",                                "UpgradeDuration",                  "현재 : 태풍 지속시간"},
  {11003, "StormWall_Size",                    SPELL(StormWall_Size),                           Times(1.05f),                       kNoCap,
          "StormWallSize_Button",              "Storm_Range",                                   "UpgradeSize",                      "현재 : 태풍 범위"},
  {11004, "StormWall_Cooltime",                SPELL(StormWall_CoolTime),                       Plus(-0.5f),                        Max(DownTo(5)),
          "StormWallCooltime_Button",          "Storm_Cooltime",                                "UpgradeCooldown",                  "현재 : 태풍 시전시간"},

  {12001, "LightCleave_Damage",                SPELL(LightCleave_Damage),                       Times(1.5f),                        kNoCap,
          "LightCleaveDamage_Button",          "Cleave_Damage",                                 "UpgradeDamage",                    "현재 : 빛가르기 공격력"},
  {12002, "LightCleave_Count",                 SPELL(LightCleave_UndeadCount),                  Plus(1),                            kNoCap,
          "LightCleaveCount_Button",           "Cleave_Revival",                                "UpgradeUndead",                    "현재 : 빛가르기 언데드 부활회수 감소"},
  {12003, "LightCleave_Size",                  SPELL(LightCleave_Size),                         Times(1.05f),                       kNoCap,
          "LightCleaveSize_Button",            "Cleave_Size",                                   "UpgradeSize",                      "현재 : 빛가르기 크기"},
  {12004, "LightCleave_Cooltime",              SPELL(LightCleave_Cooltime),                     Plus(-0.5f),                        Max(DownTo(5), ToLevel(21)),
          "LightCleaveCooltime_Button",        "Cleave_Cooltime",                               "UpgradeCooldown",                  "현재 : 빛가르기 시전시간"},

  {13001, "BloodSmash_Damage",                 SPELL(Bloodsmash_Damage),                        Times(1.5f),                        kNoCap,
          "BloodSmashDamage_Button",           "BloodSmash_Damage",                             "UpgradeDamage",                    "현재 : 블러드스매쉬 공격력"},
  {13002, "BloodSmash_BloodingRate",           SPELL(Bloodsmash_BloodingRate),                  Plus(0.02f),                        Max(ToLevel(41), kNever),
          "BloodSmashBloodingRate_Button",     "BloodSmash_BloodingRate",                       "UpgradeBleedChance",               "현재 : 블러드스매쉬 출혈확률"},
  {13003, "BloodSmash_BloodingDamage",         SPELL(Bloodsmash_BloodingDamage),                Plus(0.02f),                        kNoCap,
          "BloodSmashBloodingDamage_Button",   "BloodSmash_BloodingDamage",                     "UpgradeBleedDamage",               "현재 : 블러드스매쉬 출혈 데미지"},
  {13004, "BloodSmash_BloodingDuration",       SPELL(Bloodsmash_BloodingDuration),              Plus(0.2f),                         kNoCap,
          "BloodSmashBloodingDuration_Button", "BloodSmash_BloodingDuration",                   "UpgradeBleedTime",                 "현재 : 블러드스매쉬 출혈지속시간"},
  {13005, "BloodSmash_Cooltime",               SPELL(Bloodsmash_CoolTime),                      Plus(-0.5f),                        Max(ToLevel(31)),
          "BloodSmashCooltime_Button",         "BloodSmash_Cooltime",                           "UpgradeCooldown",                  "현재 : 블러드스매쉬 시전시간"},
};

#undef SPELL
#undef MAGE

// The type need not match the position: 2 stands before 1. The first two tabs name no total of
// gold spent. UpgradeButton::Sell adds to that member only after isSpell, and MagicReset reads it
// without a check, so a spell's row must name it. MagicBall has the total but no bought flag or
// price. SpellPurchase::Buy tests the stage before the gold: BloodSmash needs stage 5 and then
// 100,000.
constexpr UpgradeTab kTabs[] = {
  // type, name             title               gold spent                              reset handler               bought                             price   stage
  {2,  "HPUpgrade",         "기본"},
  {1,  "GemUpgrade",        "GemUpgradeTitle"},
  {3,  "MagicBall",         "매직볼",           &Data::MagicBall_AmountCoin,            "MagicBallReset_Button"},
  {4,  "EarthSpike",        "어스 스파이크",    &Data::EarthSpike_AmountCoin,           "EarthSpikeReset_Button",   &Data::EarthSpike_Purchase,        2000},
  {5,  "ArcaneChargeBlast", "비전 폭발",        &Data::ArcaneChargeBlast_AmountCoin,    "ArcaneChargeBlast_Button", &Data::ArcaneChargeBlast_Purchase, 3000},
  {6,  "OrbitSphere",       "위성",             &Data::OrbitSphere_AmountCoin,          "OrbitSphere_Button",       &Data::OrbitSphere_Purchase,       3000},
  {7,  "StrikeThunder",     "번개 타격",        &Data::LightningPillarBlast_AmountCoin, "StrikeThunder_Button",     &Data::StrikeThunder_Purchase,     3000},
  {8,  "StrikeSphereBlast", "운석 낙하",        &Data::StrikeSphereBlast_AmountCoin,    "StrikeSphereBlast_Button", &Data::StrikeSphereBlast_Purchase, 3000},
  {9,  "StoneShield",       "바위 방어막",      &Data::EarthShield_AmountCoin,          "StoneShield_Button",       &Data::StoneShield_Purchase,       3000},
  {10, "ShadowBeam",        "암흑 광선",        &Data::ShadowBeam_AmountCoin,           "ShadowBeam_Button",        &Data::ShadowBeam_Purchase,        10000,  2},
  {11, "StormWall",         "소용돌이",         &Data::StormWall_AmountCoin,            "StormWall_Button",         &Data::StormWall_Purchase,         30000,  3},
  {12, "LightCleave",       "빛 가르기",        &Data::LightCleave_AmountCoin,          "LightCleave_Button",       &Data::LightCleave_Purchase,       50000,  4},
  {13, "BloodSmash",        "BloodSmashTitle",  &Data::Bloodsmash_AmountCoin,           "BloodSmash_Button",        &Data::BloodSmash_Purchase,        100000, 5},
};
// clang-format on

}  // namespace

// The span views a static array, so a row lives as long as the program. UpgradeButton and
// UpgradeLabels rely on that: they keep a reference to their row, and a copy made by a caller
// could die before them.
std::span<const Upgrade> Upgrades() { return kUpgrades; }
// MagicReset keeps a pointer to a tab between Choose and YesButton, which holds good for the same
// reason. It also lower-cases the name into the method of its refund, as in
// home_resetupgrade_magicball, so renaming a spell's tab changes that string.
std::span<const UpgradeTab> UpgradeTabs() { return kTabs; }

}  // namespace sb
