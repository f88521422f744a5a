#pragma once

#include <array>
#include <string_view>

#include "game/core/data.h"

namespace sb {

enum class Spell {
  MagicBall,
  EarthSpike,
  ArcaneChargeBlast,
  OrbitSphere,
  StrikeThunder,
  StrikeFireSphere,
  StoneShield,
  ShadowBeam,
  StormWall,
  LightCleave,
  BloodSmash,
  TrackingMissile,
};
inline constexpr size_t kSpellCount = static_cast<size_t>(Spell::TrackingMissile) + 1;

struct SpellInfo {
  Spell spell;
  // What the cards call it.
  std::string_view word;
  // Null for the magic ball, which she always has.
  bool Data::*purchase;
  std::string_view icon;
};

// The spells a player can own, in the order of `Spell`.
inline constexpr SpellInfo kSpells[] = {
    {Spell::MagicBall, "MagicBall", nullptr, "spell_magic_ball"},
    {Spell::EarthSpike, "EarthSpike", &Data::EarthSpike_Purchase, "spell_earth_spike"},
    {Spell::ArcaneChargeBlast, "ArcaneChargeBlast", &Data::ArcaneChargeBlast_Purchase, "spell_arcane_blast"},
    {Spell::OrbitSphere, "OrbitSphere", &Data::OrbitSphere_Purchase, "spell_orbit_sphere"},
    {Spell::StrikeThunder, "StrikeThunder", &Data::StrikeThunder_Purchase, "spell_strike_thunder"},
    {Spell::StrikeFireSphere, "StrikeFireSphere", &Data::StrikeSphereBlast_Purchase, "spell_fire_sphere"},
    {Spell::StoneShield, "StoneShield", &Data::StoneShield_Purchase, "spell_stone_shield"},
    {Spell::ShadowBeam, "ShadowBeam", &Data::ShadowBeam_Purchase, "spell_shadow_beam"},
    {Spell::StormWall, "StormWall", &Data::StormWall_Purchase, "spell_storm_wall"},
    {Spell::LightCleave, "LightCleave", &Data::LightCleave_Purchase, "spell_light_cleave"},
    {Spell::BloodSmash, "BloodSmash", &Data::BloodSmash_Purchase, "spell_blood_smash"},
};

constexpr const SpellInfo& InfoOf(Spell spell) { return kSpells[static_cast<size_t>(spell)]; }

}  // namespace sb
