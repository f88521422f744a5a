// The one rule by which every enemy attack hurts the player.
#pragma once

#include "game/run/player_ctrl.h"

namespace sb {

// What an attack leaves out of the plain rule, or adds to it.
struct HitForm {
  bool evadable = true;
  bool armored = true;
  bool grantsInvin = true;
  // The red number is the attack's own damage instead of what she loses.
  bool showsRawDamage = false;
  // Takes an invincibility effect, and shakes the camera on a hit.
  bool contact = false;
  // A hit does no damage at once, and starts or renews this debuff.
  PlayerCtrl::Debuff PlayerCtrl::*debuff = nullptr;
};

inline constexpr HitForm kContactForm{.contact = true};
inline constexpr HitForm kPoisonForm{.debuff = &PlayerCtrl::DebufPoison};
inline constexpr HitForm kBleedingForm{.debuff = &PlayerCtrl::DebuffBlood};

enum class HitResult { Skipped, Missed, Hit };

// Whether `touched` is the player, and she is neither invincible, shielded nor dead.
bool CanBeHit(const Object& touched);

// Skips whatever cannot be hit.
HitResult HitPlayer(Object& touched, double damage, const HitForm& form = {});

}  // namespace sb
