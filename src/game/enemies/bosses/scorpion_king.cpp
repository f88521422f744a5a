/*
 * Drives a boss whose attacks come from contact rather than from the frame's timer. `Live`
 * replaces the frame's version and advances `curTime`, which here counts the seconds since the
 * last roll. `OnContactStay` rolls once that passes two seconds, and the clips then call
 * `MagicAttack` and `SummonEnemy`.
 */
#include "game/enemies/bosses/scorpion_king.h"

#include "game/core/database.h"
#include "game/enemies/attacks/beams.h"
#include "game/enemies/director.h"
#include "game/run/lookup.h"
#include "game/run/player_die.h"
#include "game/run/player_hit.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kBetweenRolls = 2;

// What each roll from 1 to 8 starts. The summon waits for room, and the magic only comes before the first
// clear; the empty rolls only stop him for a moment.
constexpr Symbol kMoves[] = {"TailAttack", "RightAttack", "LeftAttack", "Summon", {}, {}, {}, "MagicAttack"};

}  // namespace

void Scorpion_King::Live() {
  const bool waiting = PlayerIsDead();
  anim->SetBool("Run", !waiting);
  anim->SetBool("Idle", waiting);
  ai->SetEnabled(!waiting);
  if (!waiting) curTime += Time::delta;

  const Symbol state = anim->clip().state;
  // The pace follows the clip that is playing, so the feet and the ground speed change together.
  if (state == "Walk Forward In Place") ai->nav->speed = walkSpeed;
  if (state == "Run Forward In Place") ai->nav->speed = runSpeed;
}

void Scorpion_King::LieFallen() { SwitchCollidersBelow(object(), false); }

void Scorpion_King::OnContactStay(Object& other) {
  if (curTime > kBetweenRolls && !ai->dead && CanBeHit(other)) Roll();
}

void Scorpion_King::Roll() {
  const bool beforeFirstClear = Database::data.Stage <= 1;
  // The upper bound is exclusive: 1 to 8 before the first clear, 1 to 7 after it, which leaves out
  // the magic.
  const int roll = Chance().Int(1, beforeFirstClear ? 9 : 8);
  // Reset before the early returns, so an empty or refused roll also costs the full wait.
  curTime = 0;
  ai->nav->SetEnabled(false);
  if (roll < 1 || roll > std::ssize(kMoves)) return;
  const Symbol move = kMoves[roll - 1];
  if ((move == "Summon" && !RoomToSummon()) || (move == "MagicAttack" && !beforeFirstClear)) return;
  if (move) anim->SetTrigger(move);
}

void Scorpion_King::MagicAttack() {
  Object& beam = Take(Kind::ShadowBeam);
  // A pooled beam may keep an earlier placing, so its local position, turn and scale are set
  // afresh under the new parent.
  beam.SetParent(respawnMagic, false);
  beam.localPosition = Vec3(0);
  beam.localRotation = kNoTurn;
  beam.localScale = Vec3(1);
  beam.Need<ShadowBeam>().Damage = 2 * ai->Damage;
}

void Scorpion_King::SummonEnemy() {
  if (ai->dead) return;
  ai->nav->SetEnabled(false);
  director->SummonEnemy();
}

}  // namespace sb
