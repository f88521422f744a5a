// The fields of the save record that displays follow: currencies, prices and ad counters.
#pragma once

#include "game/core/data.h"
#include "platform/world/event.h"

// clang-format off
#define SB_PROPERTIES(PROPERTY) \
  PROPERTY(int, MagneticItem_WatchAD_Count) \
  PROPERTY(int, WatchAD_Gold_Count) \
  PROPERTY(int, WatchAD_Gem_Count) \
  PROPERTY(int, MagnetPackage_WatchAD_Count) \
  PROPERTY(double, Coin) \
  PROPERTY(double, Level1_Gem) \
  PROPERTY(double, Level2_Gem) \
  PROPERTY(double, Level3_Gem) \
  PROPERTY(double, Level4_Gem) \
  PROPERTY(double, Level5_Gem) \
  PROPERTY(double, EnemySoul) \
  PROPERTY(double, BaseDamage_Gem) \
  PROPERTY(double, Armor_Gem) \
  PROPERTY(double, Evasion_Gem) \
  PROPERTY(double, Revival_Gem) \
  PROPERTY(double, Buff_MaxTime_Gem) \
  PROPERTY(double, maxhp_coin) \
  PROPERTY(double, generation_coin) \
  PROPERTY(double, movespeed_coin) \
  PROPERTY(double, CriticalChance_Coin) \
  PROPERTY(double, CriticalDamage_Coin) \
  PROPERTY(double, MagicBall_damage_Coin) \
  PROPERTY(double, MagicBall_count_Coin) \
  PROPERTY(double, MagicBall_reflectMax_Coin) \
  PROPERTY(double, MagicBall_coolTime_Coin) \
  PROPERTY(double, MagicBall_speed_Coin) \
  PROPERTY(double, EarthSpike_damage_Coin) \
  PROPERTY(double, EarthSpike_size_Coin) \
  PROPERTY(double, EarthSpike_cooltime_Coin) \
  PROPERTY(double, ArcaneChargeBlast_damage_Coin) \
  PROPERTY(double, ArcaneChargeBlast_size_Coin) \
  PROPERTY(double, ArcaneChargeBlast_Count_Coin) \
  PROPERTY(double, ArcaneChargeBlast_coolTime_Coin) \
  PROPERTY(double, OrbitSphere_damage_Coin) \
  PROPERTY(double, OrbitSphere_maxsphere_Coin) \
  PROPERTY(double, OrbitSphere_radius_Coin) \
  PROPERTY(double, OrbitSphere_speed_Coin) \
  PROPERTY(double, OrbitSphere_MakeTime_Coin) \
  PROPERTY(double, LightningPillarBlast_damage_Coin) \
  PROPERTY(double, LightningPillarBlast_makeLightning_Coin) \
  PROPERTY(double, LightningPillarBlast_Magic_CoolTime_Coin) \
  PROPERTY(double, StrikeSphereBlast_damage_Coin) \
  PROPERTY(double, StrikeSphereBlast_makeSphere_Coin) \
  PROPERTY(double, StrikeSphereBlast_size_Coin) \
  PROPERTY(double, StrikeSphereBlast_coolTime_Coin) \
  PROPERTY(double, EarthShield_coolTime_Coin) \
  PROPERTY(double, EarthShield_duration_Coin) \
  PROPERTY(double, EarthShield_Heal_Coin) \
  PROPERTY(double, ShadowBeam_Damage_Coin) \
  PROPERTY(double, ShadowBeam_DurationStun_Coin) \
  PROPERTY(double, ShadowBeam_CoolTime_Coin) \
  PROPERTY(double, StormWall_Damage_Coin) \
  PROPERTY(double, StormWall_Duration_Coin) \
  PROPERTY(double, StormWall_Size_Coin) \
  PROPERTY(double, StormWall_CoolTime_Coin) \
  PROPERTY(double, LightCleave_Damage_Coin) \
  PROPERTY(double, LightCleave_UndeadCount_Coin) \
  PROPERTY(double, LightCleave_Size_Coin) \
  PROPERTY(double, LightCleave_Cooltime_Coin) \
  PROPERTY(double, Bloodsmash_Damage_Coin) \
  PROPERTY(double, Bloodsmash_BloodingRate_Coin) \
  PROPERTY(double, Bloodsmash_BloodingDamage_Coin) \
  PROPERTY(double, Bloodsmash_BloodingDuration_Coin) \
  PROPERTY(double, Bloodsmash_CoolTime_Coin)
// clang-format on

namespace sb {

// One field of a record. Every store raises `ValueChange`, even of the same value; none saves.
template <class T>
class Property {
 public:
  // Binds the property to one member of one record, so `Property<double>(record, &Data::Coin)`
  // reads and writes `record.Coin`. `T` has to be the member's exact type, as a pointer to an int
  // member does not convert to a pointer to a double member.
  constexpr Property(Data& record, T Data::*field) : record_(record), field_(field) {}
  // A copy would write the same field but raise an event member of its own, so listeners on one
  // would not be tied to stores made through the other.
  Property(const Property&) = delete;

  // Reads the record at each call and caches nothing, so a value written straight into the record
  // shows up here at once.
  T Get() const { return record_.*field_; }
  void Set(T value) {
    // The field is written before the event is raised, so a listener that reads the record or
    // calls `Get` finds the new value.
    record_.*field_ = value;
    // Listeners receive this call's argument, not a fresh read of the field.
    ValueChange(value);
  }
  // Goes through `Set`, so it raises the event even for an amount of zero. A negative amount
  // subtracts, and nothing clamps the result: with 300 in the field, `Add(-500)` stores -200, so a
  // caller that must not overdraw compares first.
  void Add(T amount) { Set(Get() + amount); }
  // Gives the member pointer, not the value, so it can name the same field in another `Data`
  // record.
  T Data::*field() const { return field_; }

  // Raised by `Set` and `Add` only; code that writes the record's field directly has to tell the
  // listeners itself.
  Event<T> ValueChange;

 private:
  // Not owned: the record must outlive the property. Assigning a whole new value to the record
  // keeps this binding valid but raises no event.
  Data& record_;
  T Data::*field_;
};

}  // namespace sb
