/*
 * Turns the frame's timed choice into one of four clip triggers, whose events then lay the poison
 * or summon enemies. The stage frontier changes what a roll means.
 */
#include "game/enemies/bosses/snake_naga.h"

#include "game/core/database.h"
#include "game/enemies/attacks/attack.h"
#include "game/enemies/director.h"
#include "game/enemies/kinds/conjurers.h"
#include "game/run/lookup.h"
#include "platform/world/random.h"

namespace sb {
namespace {

// What each roll from 1 to 5 starts; the summon waits for room, and 5 only re-arms him.
constexpr Symbol kMoves[] = {"SummonEnemy", "SummonBomb", "PoisonAttack", "ProjectileAttack"};
constexpr int kBombReach = 2;
constexpr float kBombShare = 0.3f;

}  // namespace

void SnakeNaga::ChooseAttack() {
  const int stage = Database::data.Stage;
  randAttack = Chance().Int(1, 6);
  // In the final stage a 4 becomes 5, past the end of the table, and only re-arms him.
  if (stage == kFinalStage && randAttack == 4) randAttack = 5;
  if (randAttack > std::ssize(kMoves)) return ResetAttack();
  Symbol move = kMoves[randAttack - 1];
  if (move == "ProjectileAttack" && stage > 3) move = "SummonEnemy";
  // `attack` stays set here, so without room he chooses again only after the 20 s time-out.
  if (move == "SummonEnemy" && !RoomToSummon()) return;
  StartAttack(move);
}

void SnakeNaga::SummonEnemy() {
  if (!ai->dead) director->SummonEnemy();
  ResetAttack();
}

void SnakeNaga::SummonBomb() {
  // Each bomb gets 0.3 of his damage: 30 when he deals 100.
  Lay(Kind::PoisonBomb, ai->Damage * kBombShare, GridPointNearPlayer(kBombReach, 0));
  ResetAttack();
}

void SnakeNaga::PoisonCleave() {
  ai->navMesh_Curtime = 0;
  Lay(Kind::SnakeNaga_PoisonCleaveTargetArea, ai->Damage, AtHeight(object().position(), 1),
      Yaw(object().yaw()));
  ResetAttack();
}

void SnakeNaga::PoisonAttack() { Lay(Kind::Poison, ai->Damage, AtHeight(poisonTarget->position(), 0.5f)); }

}  // namespace sb
