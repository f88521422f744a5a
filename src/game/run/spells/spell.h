#pragma once

#include <array>
#include <span>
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
  // Null for the magic ball, which she always has, and for the tracking missile, which no player owns.
  bool Data::*purchase;
  // The gold spent on its home upgrades; null for the tracking missile.
  double Data::*spent;
  std::string_view icon;
};

// Every spell, in the order of `Spell`. The tracking missile comes last: a scene sets it up, and it has no
// card, price, display or icon.
// clang-format off
inline constexpr SpellInfo kSpellInfo[] = {
  // spell                   word                 bought                             gold spent                              icon
  {Spell::MagicBall,         "MagicBall",         nullptr,                           &Data::MagicBall_AmountCoin,            "spell_magic_ball"},
  {Spell::EarthSpike,        "EarthSpike",        &Data::EarthSpike_Purchase,        &Data::EarthSpike_AmountCoin,           "spell_earth_spike"},
  {Spell::ArcaneChargeBlast, "ArcaneChargeBlast", &Data::ArcaneChargeBlast_Purchase, &Data::ArcaneChargeBlast_AmountCoin,    "spell_arcane_blast"},
  {Spell::OrbitSphere,       "OrbitSphere",       &Data::OrbitSphere_Purchase,       &Data::OrbitSphere_AmountCoin,          "spell_orbit_sphere"},
  {Spell::StrikeThunder,     "StrikeThunder",     &Data::StrikeThunder_Purchase,     &Data::LightningPillarBlast_AmountCoin, "spell_strike_thunder"},
  {Spell::StrikeFireSphere,  "StrikeFireSphere",  &Data::StrikeSphereBlast_Purchase, &Data::StrikeSphereBlast_AmountCoin,    "spell_fire_sphere"},
  {Spell::StoneShield,       "StoneShield",       &Data::StoneShield_Purchase,       &Data::EarthShield_AmountCoin,          "spell_stone_shield"},
  {Spell::ShadowBeam,        "ShadowBeam",        &Data::ShadowBeam_Purchase,        &Data::ShadowBeam_AmountCoin,           "spell_shadow_beam"},
  {Spell::StormWall,         "StormWall",         &Data::StormWall_Purchase,         &Data::StormWall_AmountCoin,            "spell_storm_wall"},
  {Spell::LightCleave,       "LightCleave",       &Data::LightCleave_Purchase,       &Data::LightCleave_AmountCoin,          "spell_light_cleave"},
  {Spell::BloodSmash,        "BloodSmash",        &Data::BloodSmash_Purchase,        &Data::Bloodsmash_AmountCoin,           "spell_blood_smash"},
  {Spell::TrackingMissile,   "TrackingMissile",   nullptr,                           nullptr,                                ""},
};
// clang-format on
static_assert(std::size(kSpellInfo) == kSpellCount, "every spell has a row");
static_assert(
    [] {
      for (size_t i = 0; i < kSpellCount; ++i)
        if (kSpellInfo[i].spell != static_cast<Spell>(i)) return false;
      return true;
    }(),
    "the rows are in the order of Spell");

// The spells a player can own: all but the tracking missile.
inline constexpr std::span<const SpellInfo, kSpellCount - 1> kSpells(kSpellInfo, kSpellCount - 1);

constexpr const SpellInfo& InfoOf(Spell spell) { return kSpellInfo[static_cast<size_t>(spell)]; }

}  // namespace sb
