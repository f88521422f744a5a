/*
 * Keeps the player's hit points and run upgrades, starting from copies of the record's values.
 * Each update first runs down the invincibility window, then regenerates, then applies the two
 * debuffs. Damage and healing go through `SetPlayerCurHP`, whose event tells the displays.
 */
#include "game/run/player_ctrl.h"

#include "game/core/database.h"
#include "game/run/game_manager.h"
#include "game/run/movement.h"
#include "game/run/player_die.h"

namespace sb {
namespace {

double RoundToHundredths(double value) { return RoundEven(value * 100) / 100; }

}  // namespace

void PlayerCtrl::SetPlayerCurHP(double value) {
  if (!Invin || value > _PlayerCurHP) _PlayerCurHP = std::max(value, 0.0);
  PlayerCurHP_ValueChange(_PlayerCurHP);
}

// Capped before it is written: a correction afterwards would be a decrease, which invincibility ignores.
void PlayerCtrl::RaiseHpTo(double value) { SetPlayerCurHP(std::min(value, PlayerMaxHP)); }

void PlayerCtrl::OnCreate() {
  if (enabled()) CopyFromRecord();
}

void PlayerCtrl::CopyFromRecord() {
  const Data& data = Database::data;
  // Written directly, since the setter would ignore a lower value while she is invincible.
  _PlayerCurHP = PlayerMaxHP = data._PlayerMaxHP;
  PlayerCurHP_ValueChange(_PlayerCurHP);
  GenerationHP = data._GenerationHP;
  Critical_Chance = data.CriticalChance;
  Critical_Damage = data.CriticalDamage;
}

void PlayerCtrl::OnUpdate() {
  if (Invin && (InvinCoolTime += Time::delta) >= InvinMaxTime) {
    Invin = false;
    InvinCoolTime = 0;
  }
  Regenerate();
  Suffer(DebufPoison);
  Suffer(DebuffBlood);
}

void PlayerCtrl::Regenerate() {
  // The timer stands still while she is dead or has no regeneration, because the earlier tests end
  // the condition first.
  if (GenerationHP <= 0 || PlayerIsDead() || (GenerationHP_Cooltime += Time::delta) < 1) return;
  // With a maximum of 20 and a share of 0.001, 18 becomes 18.02.
  RaiseHpTo(RoundToHundredths(_PlayerCurHP + PlayerMaxHP * GenerationHP));
  GenerationHP_Cooltime = 0;
}

void PlayerCtrl::Suffer(Debuff& debuff) {
  if (!debuff.on || PlayerIsDead()) return;
  debuff.effect->SetActive(true);
  if ((debuff.sinceTick += Time::delta) > 0.5f) {
    const double damage = debuff.damage * Database::data.Armor;
    SetPlayerCurHP(_PlayerCurHP - damage);
    TheController<GameManager>().PlayerDamageText(object(), damage);
    DieIfSpent();
    debuff.sinceTick = 0;
  }
  if ((debuff.sinceApplied += Time::delta) > 3) {
    // Everything but the effect goes back to its default, so the next application starts with both
    // timers at 0.
    debuff = {.effect = debuff.effect};
    debuff.effect->SetActive(false);
  }
}

void PlayerCtrl::RestartInvin() {
  Invin = true;
  InvinCoolTime = 0;
}

void PlayerCtrl::DieIfSpent() {
  if (_PlayerCurHP <= 0) TheController<GameManager>().PlayerDie();
}

void PlayerCtrl::HealHP() {
  if (!PlayerIsDead()) RaiseHpTo(_PlayerCurHP + RoundToHundredths(PlayerMaxHP * 0.2f));
}

void PlayerCtrl::MoreMaxHP() {
  if (PlayerIsDead()) return;
  // Read before the maximum grows: 20 of 20 becomes 24 of 24, but 15 of 20 becomes 15 of 24.
  const bool full = PlayerMaxHP <= _PlayerCurHP;
  PlayerMaxHP *= 1.2f;
  // Called even when the value stays the same, because the event makes the bar redraw against the
  // new maximum.
  SetPlayerCurHP(full ? PlayerMaxHP : _PlayerCurHP);
}

void PlayerCtrl::IncreaseGenerationHP() {
  if (PlayerIsDead()) return;
  // The first upgrade gives 0.001, the next ones 0.0012 and 0.00144; five decimals are kept.
  GenerationHP = GenerationHP <= 0 ? 0.001f : RoundEven(GenerationHP * 1.2f * 100000.f) / 100000.f;
}

void PlayerCtrl::IncreaseMoveSpeed() {
  DirectionalMove& move = object().Need<DirectionalMove>();
  move.speedOrigin *= 1.03f;
  move.speedHalved *= 1.03f;
  if (move.speedOrigin < DirectionalMove::kTopSpeed) return;
  move.speedOrigin = DirectionalMove::kTopSpeed;
  move.speedHalved = 0.07f;
}

}  // namespace sb
