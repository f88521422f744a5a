#pragma once

#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "support/game_test.h"

namespace sb {

// A real stage, in play, with the field to the test alone.
class StageTest : public GameTest {
 protected:
  // Skips the start panel and the arrival, and holds the director and the field drops. Her spells stay off
  // until `manager().TurnOnMagic()`.
  void Enter(int stage = 1, const Data& record = Regular());

  // At the stage's strength unless `hp` is given, `offset` from the player.
  static EnemyAI& Spawn(Kind kind, Vec2 offset, std::optional<double> hp = std::nullopt);
  // One that neither moves nor hurts.
  static EnemyAI& Dummy(Vec2 offset, double hp = 1e9);
  // Takes dummies or returns enemies until `count` are alive.
  static void Crowd(int count);
  // The copies of that kind that are out of their pool.
  static std::vector<Object*> InPlay(Kind kind);
  // Lets a marked blow play out for `seconds` with her standing still, or walking `away` when `dodging`, and
  // returns the hit points she has lost since she entered.
  double StandOrWalkOut(bool dodging, Vec2 away, float seconds);

  static GameManager& manager() { return TheController<GameManager>(); }
  static RespawnEnemy& director() { return TheController<RespawnEnemy>(); }
  static PlayerCtrl& vitals() { return ThePlayer<PlayerCtrl>(); }
};

}  // namespace sb
