// The whole of the player's progress. The names are the keys of the save file, so none may change.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/date.h"

namespace sb {

// The values that a number field can hold in play: all that the game itself can ever write, with room for
// the small errors of float steps. A loaded value outside is brought to the nearer end.
struct Span {
  double least = 0, most = 0;
  constexpr Span() = default;
  constexpr Span(double least, double most) : least(least), most(most) {}
  constexpr bool operator==(const Span&) const = default;
};

inline constexpr Span kAsIs{};  // flags and texts are taken as they are
// Prices grow by a factor with every level, and pick-ups with the prices, so money has no lower ceiling.
inline constexpr Span kMoney{0, 1e300};  // currencies, prices and the gold spent
inline constexpr Span kLevel{0, 300};
inline constexpr Span kCount{0, 1e6};
inline constexpr Span kKills{0, 2e9};
inline constexpr Span kPercent{0, 100};
inline constexpr Span kDecibels{-80, 20};
inline constexpr Span kDamage{0, 1e30};
inline constexpr Span kSize{0.1, 50};
inline constexpr Span kPerCast{1, 200};
inline constexpr Span kCooldown{0.5, 60};  // seconds between casts

// The dates that a date field can hold, as `Span` is for numbers.
struct DateSpan {
  DateTime least, most;
};

// All that the file writes, and so all that the game may reach by adding to a date.
inline constexpr DateSpan kCalendar{kZeroDate, kLastDate};

// A date that the game has reckoned, brought into the calendar, so that what it writes it can read back.
inline DateTime InCalendar(DateTime date) { return std::clamp(date, kCalendar.least, kCalendar.most); }

}  // namespace sb

// An upgradable spell stat: its value, its level and the gold price of its next upgrade.
#define SB_SPELL_STAT(FIELD, Type, name, initial, price, span) \
  FIELD(Type, name, initial, span)                             \
  FIELD(int, name##_Level, 1, kLevel) FIELD(double, name##_Coin, price, kMoney)

// Every field with a new player's value and its span. `<Spell>_AmountCoin` is the gold spent on that spell's
// upgrades.
// clang-format off
#define SB_DATA_FIELDS(FIELD) \
  /* Version and currencies */ \
  FIELD(float, Version, 0.8f, Span(0, 100)) \
  FIELD(double, Coin, 0, kMoney) \
  FIELD(double, Level1_Gem, 0, kMoney) \
  FIELD(double, Level2_Gem, 0, kMoney) \
  FIELD(double, Level3_Gem, 0, kMoney) \
  FIELD(double, Level4_Gem, 0, kMoney) \
  FIELD(double, Level5_Gem, 0, kMoney) \
  FIELD(double, EnemySoul, 0, kMoney) \
  /* Spells */ \
  FIELD(bool, EarthSpike_Purchase, false, kAsIs) \
  FIELD(bool, ArcaneChargeBlast_Purchase, false, kAsIs) \
  FIELD(bool, OrbitSphere_Purchase, false, kAsIs) \
  FIELD(bool, StrikeThunder_Purchase, false, kAsIs) \
  FIELD(bool, StrikeSphereBlast_Purchase, false, kAsIs) \
  FIELD(bool, StoneShield_Purchase, false, kAsIs) \
  SB_SPELL_STAT(FIELD, float, ArcaneChargeBlast_coolTime, 15, 5000, kCooldown) \
  SB_SPELL_STAT(FIELD, float, ArcaneChargeBlast_damage, 8, 2500, kDamage) \
  SB_SPELL_STAT(FIELD, float, ArcaneChargeBlast_size, 0.8f, 3000, kSize) \
  SB_SPELL_STAT(FIELD, int, ArcaneChargeBlast_Count, 1, 3000, kPerCast) \
  FIELD(double, ArcaneChargeBlast_AmountCoin, 0, kMoney) \
  SB_SPELL_STAT(FIELD, float, EarthShield_coolTime, 30, 5000, kCooldown) \
  SB_SPELL_STAT(FIELD, float, EarthShield_duration, 3, 5000, Span(0, 10)) \
  SB_SPELL_STAT(FIELD, float, EarthShield_Heal, 0.2f, 5000, Span(0, 2)) \
  FIELD(double, EarthShield_AmountCoin, 0, kMoney) \
  SB_SPELL_STAT(FIELD, float, EarthSpike_cooltime, 15, 5000, kCooldown) \
  SB_SPELL_STAT(FIELD, float, EarthSpike_damage, 10, 2500, kDamage) \
  SB_SPELL_STAT(FIELD, float, EarthSpike_size, 1, 3000, kSize) \
  FIELD(double, EarthSpike_AmountCoin, 0, kMoney) \
  SB_SPELL_STAT(FIELD, int, LightningPillarBlast_makeLightning, 1, 3000, kPerCast) \
  SB_SPELL_STAT(FIELD, float, LightningPillarBlast_damage, 10, 2500, kDamage) \
  SB_SPELL_STAT(FIELD, float, LightningPillarBlast_Magic_CoolTime, 15, 5000, kCooldown) \
  FIELD(double, LightningPillarBlast_AmountCoin, 0, kMoney) \
  SB_SPELL_STAT(FIELD, float, MagicBall_speed, 10, 2000, Span(1, 500)) \
  SB_SPELL_STAT(FIELD, float, MagicBall_damage, 2, 2500, kDamage) \
  SB_SPELL_STAT(FIELD, int, MagicBall_reflectMax, 0, 3000, Span(0, 200)) \
  SB_SPELL_STAT(FIELD, float, MagicBall_coolTime, 1, 5000, kCooldown) \
  SB_SPELL_STAT(FIELD, int, MagicBall_count, 1, 2000, kPerCast) \
  FIELD(double, MagicBall_AmountCoin, 0, kMoney) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_damage, 8, 3500, kDamage) \
  SB_SPELL_STAT(FIELD, int, OrbitSphere_maxsphere, 1, 5000, kPerCast) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_radius, 0.8f, 3500, kSize) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_speed, 1, 3000, Span(0.1, 1e6)) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_MakeTime, 15, 3000, kCooldown) \
  FIELD(double, OrbitSphere_AmountCoin, 0, kMoney) \
  SB_SPELL_STAT(FIELD, int, StrikeSphereBlast_makeSphere, 1, 3000, kPerCast) \
  SB_SPELL_STAT(FIELD, float, StrikeSphereBlast_damage, 6, 2500, kDamage) \
  SB_SPELL_STAT(FIELD, float, StrikeSphereBlast_coolTime, 15, 5000, kCooldown) \
  SB_SPELL_STAT(FIELD, float, StrikeSphereBlast_size, 0.8f, 3000, kSize) \
  FIELD(double, StrikeSphereBlast_AmountCoin, 0, kMoney) \
  FIELD(bool, ShadowBeam_Lock, true, kAsIs) \
  FIELD(bool, ShadowBeam_Purchase, false, kAsIs) \
  SB_SPELL_STAT(FIELD, float, ShadowBeam_Damage, 20, 7000, kDamage) \
  SB_SPELL_STAT(FIELD, float, ShadowBeam_CoolTime, 20, 7000, kCooldown) \
  SB_SPELL_STAT(FIELD, float, ShadowBeam_DurationStun, 0.5f, 10000, Span(0, 100)) \
  FIELD(double, ShadowBeam_AmountCoin, 0, kMoney) \
  FIELD(bool, StormWall_Lock, true, kAsIs) \
  FIELD(bool, StormWall_Purchase, false, kAsIs) \
  SB_SPELL_STAT(FIELD, float, StormWall_Damage, 3, 10000, kDamage) \
  SB_SPELL_STAT(FIELD, float, StormWall_Duration, 2, 12000, Span(0, 100)) \
  SB_SPELL_STAT(FIELD, float, StormWall_Size, 0.5f, 15000, kSize) \
  SB_SPELL_STAT(FIELD, float, StormWall_CoolTime, 20, 20000, kCooldown) \
  FIELD(double, StormWall_AmountCoin, 0, kMoney) \
  FIELD(bool, LightCleave_Lock, true, kAsIs) \
  FIELD(bool, LightCleave_Purchase, false, kAsIs) \
  SB_SPELL_STAT(FIELD, float, LightCleave_Damage, 50, 10000, kDamage) \
  SB_SPELL_STAT(FIELD, float, LightCleave_Size, 0.5f, 30000, kSize) \
  SB_SPELL_STAT(FIELD, float, LightCleave_Cooltime, 15, 20000, kCooldown) \
  SB_SPELL_STAT(FIELD, int, LightCleave_UndeadCount, 1, 30000, kPerCast) \
  FIELD(double, LightCleave_AmountCoin, 0, kMoney) \
  FIELD(bool, BloodSmash_Lock, true, kAsIs) \
  FIELD(bool, BloodSmash_Purchase, false, kAsIs) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_Damage, 100, 50000, kDamage) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_BloodingRate, 0.2f, 80000, Span(0, 2)) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_BloodingDamage, 0.1f, 60000, Span(0, 10)) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_BloodingDuration, 2, 60000, Span(0, 100)) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_CoolTime, 20, 50000, kCooldown) \
  FIELD(double, Bloodsmash_AmountCoin, 0, kMoney) \
  /* The mage's stats and the prices of their next upgrades */ \
  FIELD(float, BaseMagicDamage, 1, Span(0, 1e25)) \
  FIELD(int, BaseMagicDamage_Level, 1, kLevel) \
  FIELD(float, Armor, 1, Span(0, 1)) \
  FIELD(float, Armor_Level, 0, kLevel) \
  FIELD(float, ItemRange, 1, Span(0, 10)) \
  FIELD(float, ItemRange_Level, 1, kLevel) \
  FIELD(int, Evasion, 0, kPercent) \
  FIELD(int, Evasion_Level, 0, kLevel) \
  FIELD(int, RevivalCount, 2, kCount) \
  FIELD(int, Revival_Coin, 1000, Span(0, 1e9)) \
  FIELD(int, DefendCurse_Level1, 1, kLevel) \
  FIELD(int, DefendCurse_Level2, 0, kLevel) \
  FIELD(int, DefendCurse_Level3, 0, kLevel) \
  FIELD(int, DefendCurse_Level4, 0, kLevel) \
  FIELD(int, DefendCurse_Level5, 0, kLevel) \
  FIELD(double, _PlayerMaxHP, 20, Span(1, 1e27)) \
  FIELD(int, _PlayerMaxHP_Level, 1, kLevel) \
  FIELD(double, maxhp_coin, 1000, kMoney) \
  FIELD(float, _GenerationHP, 0, Span(0, 1)) \
  FIELD(int, _GenerationHP_Level, 0, kLevel) \
  FIELD(double, generation_coin, 2000, kMoney) \
  FIELD(float, _speedHalved, 0.055f, Span(0.01, 0.2)) \
  FIELD(float, _speedOrigin, 0.055f, Span(0.01, 0.2)) \
  FIELD(int, _speedOrigin_Level, 1, kLevel) \
  FIELD(double, movespeed_coin, 3000, kMoney) \
  FIELD(int, CriticalChance, 0, kPercent) \
  FIELD(int, CriticalChance_Level, 0, kLevel) \
  FIELD(double, CriticalChance_Coin, 3000, kMoney) \
  FIELD(float, CriticalDamage, 2, Span(0, 1e25)) \
  FIELD(int, CriticalDamage_Level, 1, kLevel) \
  FIELD(double, CriticalDamage_Coin, 3000, kMoney) \
  FIELD(double, BaseDamage_Gem, 500, kMoney) \
  FIELD(double, Armor_Gem, 500, kMoney) \
  FIELD(double, Evasion_Gem, 500, kMoney) \
  FIELD(double, Revival_Gem, 500, kMoney) \
  FIELD(double, DefendCurse_Gem, 300, kMoney) \
  /* Wheel, stages, magnet and day */ \
  FIELD(int, FreeSpin_Level1, 0, kCount) \
  FIELD(int, FreeSpin_Level2, 0, kCount) \
  FIELD(int, FreeSpin_Level3, 0, kCount) \
  FIELD(int, FreeSpin_Level4, 0, kCount) \
  FIELD(int, FreeSpin_Level5, 0, kCount) \
  FIELD(int, Stage, 1, Span(1, 7)) \
  FIELD(bool, Stage1_Mask, true, kAsIs) \
  FIELD(bool, Stage2_Mask, true, kAsIs) \
  FIELD(bool, Stage3_Mask, true, kAsIs) \
  FIELD(bool, Stage4_Mask, true, kAsIs) \
  FIELD(bool, Stage5_Mask, true, kAsIs) \
  FIELD(bool, Stage6_Mask, true, kAsIs) \
  FIELD(bool, MagneticItem_Pay, false, kAsIs) \
  FIELD(bool, MagneticItem_Free, false, kAsIs) \
  FIELD(bool, MagneticItem, false, kAsIs) \
  FIELD(bool, MagneticItem_experience, false, kAsIs) \
  FIELD(DateTime, MagneticPackageItem_EndTime, kZeroDate, kCalendar) \
  FIELD(DateTime, MagneticItem_MaxTime, kZeroDate, kCalendar) \
  FIELD(bool, FirstPlay, true, kAsIs) \
  FIELD(std::optional<std::string>, Date, std::nullopt, kAsIs) \
  /* Buff time and settings */ \
  FIELD(bool, ShopGold, false, kAsIs) \
  FIELD(bool, ShopGem, false, kAsIs) \
  FIELD(float, Buff_MaxTime, 180, Span(0, 1e4)) \
  FIELD(int, Buff_MaxTime_Level, 1, kLevel) \
  FIELD(double, Buff_MaxTime_Gem, 500, kMoney) \
  FIELD(bool, ShowMagicCooltime, true, kAsIs) \
  FIELD(bool, ShowMagicCooltime_Detail, false, kAsIs) \
  FIELD(float, BGSound_Volume, 0, kDecibels) \
  FIELD(float, EffectSound_Volume, 0, kDecibels) \
  FIELD(bool, BGSound_Mute, false, kAsIs) \
  FIELD(bool, EffectSound_Mute, false, kAsIs) \
  /* Characters, packages, story and totals */ \
  FIELD(bool, Character0_Purcase, true, kAsIs) \
  FIELD(bool, Character1_Purcase, false, kAsIs) \
  FIELD(bool, Character2_Purcase, false, kAsIs) \
  FIELD(bool, Character0_Choice, true, kAsIs) \
  FIELD(bool, Character1_Choice, false, kAsIs) \
  FIELD(bool, Character2_Choice, false, kAsIs) \
  FIELD(float, Character_GetGold, 1, Span(0, 100)) \
  FIELD(float, CharacterPower, 1, Span(0, 100)) \
  FIELD(bool, Buy_LowPackage, false, kAsIs) \
  FIELD(bool, Buy_MidPackage, false, kAsIs) \
  FIELD(bool, Buy_HighPackage, false, kAsIs) \
  FIELD(bool, Buy_SuperHighPackage, false, kAsIs) \
  FIELD(bool, Buy_EndPackage, false, kAsIs) \
  FIELD(int, MagicResetTicket, 1, kCount) \
  FIELD(bool, Confirm5Stage, false, kAsIs) \
  FIELD(int, History_Stage1_Step, 0, Span(0, 100)) \
  FIELD(int, History_Stage2_Step, 0, Span(0, 100)) \
  FIELD(int, History_Stage3_Step, 0, Span(0, 100)) \
  FIELD(int, History_Stage4_Step, 0, Span(0, 100)) \
  FIELD(int, History_Stage5_Step, 0, Span(0, 100)) \
  FIELD(bool, Mail_New, true, kAsIs) \
  FIELD(int, TotalKill, 0, kKills) \
  FIELD(int, CumulativeKill, 0, kKills) \
  FIELD(bool, OpenGetMagetic, false, kAsIs) \
  FIELD(bool, OpenGetGold, false, kAsIs) \
  FIELD(bool, Update0130, false, kAsIs) \
  FIELD(bool, Update0201, false, kAsIs) \
  /* Agreement, joystick, ads and failed runs */ \
  FIELD(bool, Agree, false, kAsIs) \
  FIELD(bool, FloatingJoystick, true, kAsIs) \
  FIELD(float, FixedJoystick_pos_x, 0, Span(-1e4, 1e4)) \
  FIELD(float, FixedJoystick_pos_y, 0, Span(-1e4, 1e4)) \
  FIELD(bool, LowPackage_StartSuggestion, false, kAsIs) \
  FIELD(bool, MidPackage_StartSuggestion, false, kAsIs) \
  FIELD(DateTime, LowPackage_SuggestionTIme, kZeroDate, kCalendar) \
  FIELD(DateTime, MidPackage_SuggestionTIme, kZeroDate, kCalendar) \
  FIELD(int, MagneticItem_WatchAD_Count, 0, kCount) \
  FIELD(int, MagnetPackage_WatchAD_Count, 0, kCount) \
  FIELD(int, WatchAD_Gold_Count, 0, kCount) \
  FIELD(int, WatchAD_Gem_Count, 0, kCount) \
  FIELD(bool, Tutorial_Gem, false, kAsIs) \
  FIELD(bool, EndFirstPlay, false, kAsIs) \
  FIELD(bool, Interstitial_RemoveAD, false, kAsIs) \
  FIELD(int, FailCount, 0, kCount) \
  FIELD(bool, GetFreeAD, false, kAsIs) \
  FIELD(int, GetFreeAD_Count, 0, kCount)
// clang-format on

namespace sb {

struct Data {
#define SB_DECLARE(Type, name, initial, span) Type name = initial;
  SB_DATA_FIELDS(SB_DECLARE)
#undef SB_DECLARE

  bool operator==(const Data&) const = default;
};

// Calls `visit(name, field)` for every field, in order.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
#define SB_VISIT(Type, name, initial, span) visit(std::string_view(#name), record.name);
  SB_DATA_FIELDS(SB_VISIT)
#undef SB_VISIT
}

// The same with the field's span, a `DateSpan` for a date: `visit(name, field, span)`.
template <class Record, class Visitor>
void ForEachFieldAndSpan(Record& record, Visitor visit) {
#define SB_VISIT(Type, name, initial, span) visit(std::string_view(#name), record.name, span);
  SB_DATA_FIELDS(SB_VISIT)
#undef SB_VISIT
}

// One line of JSON, an object keyed by the field names, from which every value comes back exactly.
std::string Serialize(const Data& data);

// Missing keys take their defaults and unknown ones are skipped. A number that its field cannot hold (a
// fraction, NaN or one beyond the limits of an int or a double) is brought into the field's span, and
// `changes` hears of it as "Key was X, now Y". Anything else amiss gives no record, and the reason in
// `error`.
std::optional<Data> Deserialize(std::string_view bytes, std::string* error = nullptr,
                                std::vector<std::string>* changes = nullptr);

// Brings every number and date into its field's span, NaN to the field's default, and says what it changed,
// as above.
// What a load hands the game goes through this, so that no rule meets a value the game could not have made.
std::vector<std::string> KeepInPlay(Data& data);

// JSON with each number that is beyond the range of a double, which JSON readers refuse, written as the
// largest double of its sign.
std::string WithinDoubles(std::string_view json);

}  // namespace sb
