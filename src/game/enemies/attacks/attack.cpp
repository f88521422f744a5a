/*
 * Turns trigger contacts into hits on the player or into halted enemies. Each melee collider
 * reacts either to entering or to staying, as chosen at construction, and both ways end in
 * `Strike`.
 */
#include "game/enemies/attacks/attack.h"

#include "game/enemies/enemy_ai.h"
#include "game/run/game_manager.h"

namespace sb {

bool ChangingArea() { return TheController<GameManager>().MoveStage; }

void MeleeCol::OnContactBegin(Object& other) {
  if (when_ == When::Entered) Strike(other);
}

void MeleeCol::OnContactStay(Object& other) {
  if (when_ == When::Inside) Strike(other);
}

// Damage is read from the enemy at the moment of contact, and the trigger must sit beneath an
// `EnemyAI`.
void MeleeCol::Strike(Object& other) { HitPlayer(other, object().GetInParents<EnemyAI>()->Damage, form_); }

void Inside_Col::OnContactBegin(Object& other) {
  EnemyAI* enemy = other.Get<EnemyAI>();
  if (!enemy) return;
  enemy->nav->SetEnabled(false);
  enemy->anim->SetBool("Run", false);
}

}  // namespace sb
