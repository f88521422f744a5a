/*
 * Counts time for a small enemy's special attack, rolls when the period is over, and leaves the
 * attack itself to the overridable `Attack`.
 */
#include "game/enemies/kinds/attacker.h"

#include "game/run/game_manager.h"
#include "platform/world/random.h"

namespace sb {

void Attacker::OnCreate() {
  enemy = object().Need<EnemyAI>();
  GM = TheController<GameManager>();
}

void Attacker::OnUpdate() {
  if ((habit_.careful && GM->MoveStage) || (!habit_.countsInDeath && enemy->dead)) return;
  // A careful enemy that comes due while dead leaves the count unreset, so it rolls as soon as it
  // updates alive again.
  if ((curTime += Time::delta) <= habit_.period || (habit_.careful && enemy->dead)) return;
  if (const int roll = Chance().Percent(); roll <= habit_.chance) Attack(roll);
  // A failed roll also costs a whole new period.
  curTime = 0;
}

void Attacker::Begin(Symbol trigger) {
  enemy->nav->SetEnabled(false);
  enemy->anim->SetTrigger(trigger);
}

}  // namespace sb
