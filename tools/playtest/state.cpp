#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "game/enemies/director.h"
#include "game/enemies/enemy_ai.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "platform/world/time.h"
#include "platform/world/world.h"

namespace sb {
namespace {

// The boss on the field, if any: its name and how much of it is left.
nlohmann::json DescribeBoss() {
  for (const Object* enemy : TaggedNow("Enemy")) {
    const EnemyAI* ai = enemy->Get<EnemyAI>();
    if (ai && ai->boss && !ai->dead)
      return {{"name", enemy->bareName()}, {"hp", ai->CurHp}, {"maxHp", ai->MaxHp}};
  }
  return nullptr;
}

void DescribeRun(nlohmann::json& state) {
  const Object* controller = FindWithTag("GameController");
  const Object* player = FindWithTag("Player");
  if (SceneStage() == 0 || !controller || !player) return;
  const auto& vitals = player->Need<PlayerCtrl>();
  const Vec3 at = player->position();
  state["hp"] = vitals.PlayerCurHP();
  state["maxHp"] = vitals.PlayerMaxHP;
  state["kills"] = controller->Need<GameManager>().kill;
  state["alive"] = controller->Need<RespawnEnemy>().Alive();
  state["x"] = at.x;
  state["z"] = at.z;
  state["boss"] = DescribeBoss();
}

}  // namespace

nlohmann::json DescribeState() {
  nlohmann::json state = {{"scene", SceneName()},
                          {"paused", Time::scale == 0 || World::Current().suspended},
                          {"timeScale", Time::scale}};
  DescribeRun(state);
  return state;
}

}  // namespace sb
