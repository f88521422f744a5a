/*
 * Settles one enemy attack on the player. `HitPlayer` checks that she can be hit and draws for
 * evasion, then either shows a miss or leaves the loss or debuff to `Wound`; whether she dies is
 * tested last.
 */
#include "game/run/player_hit.h"

#include "game/core/camera_shake.h"
#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/run/game_manager.h"
#include "game/run/player_die.h"
#include "platform/world/random.h"

namespace sb {
namespace {

void Wound(PlayerCtrl& vitals, double damage, const HitForm& form) {
  const double lost = RoundEven(form.armored ? damage * Database::data.Armor : damage);
  if (form.debuff) {
    PlayerCtrl::Debuff& debuff = vitals.*form.debuff;
    debuff.on = true;
    // Only this timer restarts: `sinceTick` runs on, so repeated hits do not put off the next
    // tick.
    debuff.sinceApplied = 0;
    debuff.damage = lost;
    return;
  }
  // The loss must come before the invincibility, under which the setter ignores decreases.
  vitals.SetPlayerCurHP(vitals.PlayerCurHP() - lost);
  // `CanBeHit` has ruled out a running window, so a false here cuts none short.
  vitals.Invin = form.grantsInvin;
  if (form.contact) ShakeView(CameraShake::eDirection::Random, 0.1f, 0.2f);
  TheController<GameManager>().PlayerDamageText(vitals.object(), form.showsRawDamage ? damage : lost);
}

}  // namespace

bool CanBeHit(const Object& touched) {
  const PlayerCtrl* vitals = touched.HasTag("Player") ? touched.Get<PlayerCtrl>() : nullptr;
  return vitals && !vitals->Invin && !vitals->ShieldMode && !PlayerIsDead();
}

HitResult HitPlayer(Object& touched, double damage, const HitForm& form) {
  if (!CanBeHit(touched)) return HitResult::Skipped;
  PlayerCtrl& vitals = touched.Need<PlayerCtrl>();
  const bool missed = form.evadable && Chance().Percent() <= Database::data.Evasion;
  if (missed) {
    TheController<GameManager>().PlayerDamageText(touched, std::string("MISS"));
    vitals.Invin = true;
  } else {
    Wound(vitals, damage, form);
  }
  if (form.contact) ObjectPool_InvinEffect::Getobject();
  vitals.DieIfSpent();
  return missed ? HitResult::Missed : HitResult::Hit;
}

}  // namespace sb
