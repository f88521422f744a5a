#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "game/enemies/bosses/boss.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "platform/world/time.h"
#include "platform/world/world.h"

namespace sb {
namespace {

// The boss on the field, living or lying dead, or null. In the final stage that is whoever the present step
// has brought, the demon king's forms and the kings too.
nlohmann::json DescribeBoss() {
  for (const Object* enemy : TaggedNow("Enemy")) {
    const EnemyAI* ai = enemy->Get<EnemyAI>();
    if (!ai || (!ai->boss && !enemy->Get<Boss>())) continue;
    const Vec3 at = enemy->position();
    return {{"name", enemy->bareName()}, {"hp", ai->CurHp}, {"maxHp", ai->MaxHp}, {"x", at.x}, {"z", at.z}};
  }
  return nullptr;
}

}  // namespace

nlohmann::json DescribeState() {
  nlohmann::json state = {{"scene", SceneName()},
                          {"paused", Time::scale == 0 || World::Current().suspended},
                          {"timeScale", Time::scale}};
  if (!FindOn<PlayerCtrl>("Player") || !FindOn<RespawnEnemy>("GameController")) return state;
  const PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
  const Vec3 at = ThePlayer().position();
  state.update({{"hp", vitals.PlayerCurHP()},
                {"maxHp", vitals.PlayerMaxHP},
                {"kills", TheController<GameManager>().kill},
                {"alive", TheController<RespawnEnemy>().Alive()},
                {"x", at.x},
                {"z", at.z},
                {"boss", DescribeBoss()}});
  if (SceneStage() == kFinalStage) {
    const RespawnEnemy& director = TheController<RespawnEnemy>();
    state["steps"] = {{"started", director.stepsStarted}, {"ended", director.stepsEnded}};
  }
  return state;
}

}  // namespace sb
