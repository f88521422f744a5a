// The whole of the player's progress. The names are the keys of the save file, so none may change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/date.h"

// An upgradable spell stat: its value, its level and the gold price of its next upgrade.
#define SB_SPELL_STAT(FIELD, Type, name, initial, price) \
  FIELD(Type, name, initial) FIELD(int, name##_Level, 1) FIELD(double, name##_Coin, price)

// Every field with a new player's value. `<Spell>_AmountCoin` is the gold spent on that spell's upgrades.
// clang-format off
#define SB_DATA_FIELDS(FIELD) \
  /* Version and currencies */ \
  FIELD(float, Version, 0.8f) \
  FIELD(double, Coin, 0) \
  FIELD(double, Level1_Gem, 0) \
  FIELD(double, Level2_Gem, 0) \
  FIELD(double, Level3_Gem, 0) \
  FIELD(double, Level4_Gem, 0) \
  FIELD(double, Level5_Gem, 0) \
  FIELD(double, EnemySoul, 0) \
  /* Spells */ \
  FIELD(bool, EarthSpike_Purchase, false) \
  FIELD(bool, ArcaneChargeBlast_Purchase, false) \
  FIELD(bool, OrbitSphere_Purchase, false) \
  FIELD(bool, StrikeThunder_Purchase, false) \
  FIELD(bool, StrikeSphereBlast_Purchase, false) \
  FIELD(bool, StoneShield_Purchase, false) \
  SB_SPELL_STAT(FIELD, float, ArcaneChargeBlast_coolTime, 15, 5000) \
  SB_SPELL_STAT(FIELD, float, ArcaneChargeBlast_damage, 8, 2500) \
  SB_SPELL_STAT(FIELD, float, ArcaneChargeBlast_size, 0.8f, 3000) \
  SB_SPELL_STAT(FIELD, int, ArcaneChargeBlast_Count, 1, 3000) \
  FIELD(double, ArcaneChargeBlast_AmountCoin, 0) \
  SB_SPELL_STAT(FIELD, float, EarthShield_coolTime, 30, 5000) \
  SB_SPELL_STAT(FIELD, float, EarthShield_duration, 3, 5000) \
  SB_SPELL_STAT(FIELD, float, EarthShield_Heal, 0.2f, 5000) \
  FIELD(double, EarthShield_AmountCoin, 0) \
  SB_SPELL_STAT(FIELD, float, EarthSpike_cooltime, 15, 5000) \
  SB_SPELL_STAT(FIELD, float, EarthSpike_damage, 10, 2500) \
  SB_SPELL_STAT(FIELD, float, EarthSpike_size, 1, 3000) \
  FIELD(double, EarthSpike_AmountCoin, 0) \
  SB_SPELL_STAT(FIELD, int, LightningPillarBlast_makeLightning, 1, 3000) \
  SB_SPELL_STAT(FIELD, float, LightningPillarBlast_damage, 10, 2500) \
  SB_SPELL_STAT(FIELD, float, LightningPillarBlast_Magic_CoolTime, 15, 5000) \
  FIELD(double, LightningPillarBlast_AmountCoin, 0) \
  SB_SPELL_STAT(FIELD, float, MagicBall_speed, 10, 2000) \
  SB_SPELL_STAT(FIELD, float, MagicBall_damage, 2, 2500) \
  SB_SPELL_STAT(FIELD, int, MagicBall_reflectMax, 0, 3000) \
  SB_SPELL_STAT(FIELD, float, MagicBall_coolTime, 1, 5000) \
  SB_SPELL_STAT(FIELD, int, MagicBall_count, 1, 2000) \
  FIELD(double, MagicBall_AmountCoin, 0) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_damage, 8, 3500) \
  SB_SPELL_STAT(FIELD, int, OrbitSphere_maxsphere, 1, 5000) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_radius, 0.8f, 3500) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_speed, 1, 3000) \
  SB_SPELL_STAT(FIELD, float, OrbitSphere_MakeTime, 15, 3000) \
  FIELD(double, OrbitSphere_AmountCoin, 0) \
  SB_SPELL_STAT(FIELD, int, StrikeSphereBlast_makeSphere, 1, 3000) \
  SB_SPELL_STAT(FIELD, float, StrikeSphereBlast_damage, 6, 2500) \
  SB_SPELL_STAT(FIELD, float, StrikeSphereBlast_coolTime, 15, 5000) \
  SB_SPELL_STAT(FIELD, float, StrikeSphereBlast_size, 0.8f, 3000) \
  FIELD(double, StrikeSphereBlast_AmountCoin, 0) \
  FIELD(bool, ShadowBeam_Lock, true) \
  FIELD(bool, ShadowBeam_Purchase, false) \
  SB_SPELL_STAT(FIELD, float, ShadowBeam_Damage, 20, 7000) \
  SB_SPELL_STAT(FIELD, float, ShadowBeam_CoolTime, 20, 7000) \
  SB_SPELL_STAT(FIELD, float, ShadowBeam_DurationStun, 0.5f, 10000) \
  FIELD(double, ShadowBeam_AmountCoin, 0) \
  FIELD(bool, StormWall_Lock, true) \
  FIELD(bool, StormWall_Purchase, false) \
  SB_SPELL_STAT(FIELD, float, StormWall_Damage, 3, 10000) \
  SB_SPELL_STAT(FIELD, float, StormWall_Duration, 2, 12000) \
  SB_SPELL_STAT(FIELD, float, StormWall_Size, 0.5f, 15000) \
  SB_SPELL_STAT(FIELD, float, StormWall_CoolTime, 20, 20000) \
  FIELD(double, StormWall_AmountCoin, 0) \
  FIELD(bool, LightCleave_Lock, true) \
  FIELD(bool, LightCleave_Purchase, false) \
  SB_SPELL_STAT(FIELD, float, LightCleave_Damage, 50, 10000) \
  SB_SPELL_STAT(FIELD, float, LightCleave_Size, 0.5f, 30000) \
  SB_SPELL_STAT(FIELD, float, LightCleave_Cooltime, 15, 20000) \
  SB_SPELL_STAT(FIELD, int, LightCleave_UndeadCount, 1, 30000) \
  FIELD(double, LightCleave_AmountCoin, 0) \
  FIELD(bool, BloodSmash_Lock, true) \
  FIELD(bool, BloodSmash_Purchase, false) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_Damage, 100, 50000) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_BloodingRate, 0.2f, 80000) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_BloodingDamage, 0.1f, 60000) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_BloodingDuration, 2, 60000) \
  SB_SPELL_STAT(FIELD, float, Bloodsmash_CoolTime, 20, 50000) \
  FIELD(double, Bloodsmash_AmountCoin, 0) \
  /* The mage's stats and the prices of their next upgrades */ \
  FIELD(float, BaseMagicDamage, 1) \
  FIELD(int, BaseMagicDamage_Level, 1) \
  FIELD(float, Armor, 1) \
  FIELD(float, Armor_Level, 0) \
  FIELD(float, ItemRange, 1) \
  FIELD(float, ItemRange_Level, 1) \
  FIELD(int, Evasion, 0) \
  FIELD(int, Evasion_Level, 0) \
  FIELD(int, RevivalCount, 2) \
  FIELD(int, Revival_Coin, 1000) \
  FIELD(int, DefendCurse_Level1, 1) \
  FIELD(int, DefendCurse_Level2, 0) \
  FIELD(int, DefendCurse_Level3, 0) \
  FIELD(int, DefendCurse_Level4, 0) \
  FIELD(int, DefendCurse_Level5, 0) \
  FIELD(double, _PlayerMaxHP, 20) \
  FIELD(int, _PlayerMaxHP_Level, 1) \
  FIELD(double, maxhp_coin, 1000) \
  FIELD(float, _GenerationHP, 0) \
  FIELD(int, _GenerationHP_Level, 0) \
  FIELD(double, generation_coin, 2000) \
  FIELD(float, _speedHalved, 0.055f) \
  FIELD(float, _speedOrigin, 0.055f) \
  FIELD(int, _speedOrigin_Level, 1) \
  FIELD(double, movespeed_coin, 3000) \
  FIELD(int, CriticalChance, 0) \
  FIELD(int, CriticalChance_Level, 0) \
  FIELD(double, CriticalChance_Coin, 3000) \
  FIELD(float, CriticalDamage, 2) \
  FIELD(int, CriticalDamage_Level, 1) \
  FIELD(double, CriticalDamage_Coin, 3000) \
  FIELD(double, BaseDamage_Gem, 500) \
  FIELD(double, Armor_Gem, 500) \
  FIELD(double, Evasion_Gem, 500) \
  FIELD(double, Revival_Gem, 500) \
  FIELD(double, DefendCurse_Gem, 300) \
  /* Wheel, stages, magnet and day */ \
  FIELD(int, FreeSpin_Level1, 0) \
  FIELD(int, FreeSpin_Level2, 0) \
  FIELD(int, FreeSpin_Level3, 0) \
  FIELD(int, FreeSpin_Level4, 0) \
  FIELD(int, FreeSpin_Level5, 0) \
  FIELD(int, Stage, 1) \
  FIELD(bool, Stage1_Mask, true) \
  FIELD(bool, Stage2_Mask, true) \
  FIELD(bool, Stage3_Mask, true) \
  FIELD(bool, Stage4_Mask, true) \
  FIELD(bool, Stage5_Mask, true) \
  FIELD(bool, Stage6_Mask, true) \
  FIELD(bool, MagneticItem_Pay, false) \
  FIELD(bool, MagneticItem_Free, false) \
  FIELD(bool, MagneticItem, false) \
  FIELD(bool, MagneticItem_experience, false) \
  FIELD(DateTime, MagneticPackageItem_EndTime, kZeroDate) \
  FIELD(DateTime, MagneticItem_MaxTime, kZeroDate) \
  FIELD(bool, FirstPlay, true) \
  FIELD(std::optional<std::string>, Date, std::nullopt) \
  /* Buff time and settings */ \
  FIELD(bool, ShopGold, false) \
  FIELD(bool, ShopGem, false) \
  FIELD(float, Buff_MaxTime, 180) \
  FIELD(int, Buff_MaxTime_Level, 1) \
  FIELD(double, Buff_MaxTime_Gem, 500) \
  FIELD(bool, ShowMagicCooltime, true) \
  FIELD(bool, ShowMagicCooltime_Detail, false) \
  FIELD(float, BGSound_Volume, 0) \
  FIELD(float, EffectSound_Volume, 0) \
  FIELD(bool, BGSound_Mute, false) \
  FIELD(bool, EffectSound_Mute, false) \
  /* Characters, packages, story and totals */ \
  FIELD(bool, Character0_Purcase, true) \
  FIELD(bool, Character1_Purcase, false) \
  FIELD(bool, Character2_Purcase, false) \
  FIELD(bool, Character0_Choice, true) \
  FIELD(bool, Character1_Choice, false) \
  FIELD(bool, Character2_Choice, false) \
  FIELD(float, Character_GetGold, 1) \
  FIELD(float, CharacterPower, 1) \
  FIELD(bool, Buy_LowPackage, false) \
  FIELD(bool, Buy_MidPackage, false) \
  FIELD(bool, Buy_HighPackage, false) \
  FIELD(bool, Buy_SuperHighPackage, false) \
  FIELD(bool, Buy_EndPackage, false) \
  FIELD(int, MagicResetTicket, 1) \
  FIELD(bool, Confirm5Stage, false) \
  FIELD(int, History_Stage1_Step, 0) \
  FIELD(int, History_Stage2_Step, 0) \
  FIELD(int, History_Stage3_Step, 0) \
  FIELD(int, History_Stage4_Step, 0) \
  FIELD(int, History_Stage5_Step, 0) \
  FIELD(bool, Mail_New, true) \
  FIELD(int, TotalKill, 0) \
  FIELD(int, CumulativeKill, 0) \
  FIELD(bool, OpenGetMagetic, false) \
  FIELD(bool, OpenGetGold, false) \
  FIELD(bool, Update0130, false) \
  FIELD(bool, Update0201, false) \
  /* Agreement, joystick, ads and failed runs */ \
  FIELD(bool, Agree, false) \
  FIELD(bool, FloatingJoystick, true) \
  FIELD(float, FixedJoystick_pos_x, 0) \
  FIELD(float, FixedJoystick_pos_y, 0) \
  FIELD(bool, LowPackage_StartSuggestion, false) \
  FIELD(bool, MidPackage_StartSuggestion, false) \
  FIELD(DateTime, LowPackage_SuggestionTIme, kZeroDate) \
  FIELD(DateTime, MidPackage_SuggestionTIme, kZeroDate) \
  FIELD(int, MagneticItem_WatchAD_Count, 0) \
  FIELD(int, MagnetPackage_WatchAD_Count, 0) \
  FIELD(int, WatchAD_Gold_Count, 0) \
  FIELD(int, WatchAD_Gem_Count, 0) \
  FIELD(bool, Tutorial_Gem, false) \
  FIELD(bool, EndFirstPlay, false) \
  FIELD(bool, Interstitial_RemoveAD, false) \
  FIELD(int, FailCount, 0) \
  FIELD(bool, GetFreeAD, false) \
  FIELD(int, GetFreeAD_Count, 0)
// clang-format on

namespace sb {

struct Data {
#define SB_DECLARE(Type, name, initial) Type name = initial;
  SB_DATA_FIELDS(SB_DECLARE)
#undef SB_DECLARE

  bool operator==(const Data&) const = default;
};

// Calls `visit(name, field)` for every field, in order.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
#define SB_VISIT(Type, name, initial) visit(std::string_view(#name), record.name);
  SB_DATA_FIELDS(SB_VISIT)
#undef SB_VISIT
}

// One line of JSON, an object keyed by the field names, from which every value comes back exactly.
std::string Serialize(const Data& data);

// Missing keys take their defaults and unknown ones are skipped. Anything else amiss gives no record, and
// the reason in `error`.
std::optional<Data> Deserialize(std::string_view bytes, std::string* error = nullptr);

}  // namespace sb
