/*
 * Turns an enemy's fall into things to pick up: soul, coin, gem, or a boss's shower of coins and
 * gems. Coins and gems all pass through one throwing helper, which starts them at height 0 under
 * the enemy, while soul is thrown straight from its position with its `exp`. Coin grades follow
 * the run's kills and the record's stage; gems follow the stage of the scene.
 */
#include "game/core/database.h"
#include "game/enemies/enemy_ai.h"
#include "game/progression/pickups.h"
#include "game/run/game_manager.h"
#include "game/shop/currencies.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kDropSpeed = 2;

Vec2 CloseBy() { return ScatterOffset(0.5f, 1); }

void Drop(Kind kind, const Object& enemy, Vec2 offset) {
  ThrowPickup(kind, AtHeight(enemy.position(), 0), offset, kDropSpeed);
}

// Three coins, the stage's gem and the next one up; only the story stages have the gems.
std::optional<Kind> DrawBossItem() {
  constexpr Kind kMetals[] = {Kind::Coin_Bronze, Kind::Coin_Silver, Kind::Coin_Gold};
  // The upper bound of `Int` is excluded, so five outcomes are equally likely: 0 to 2 are the
  // coins, 3 this stage's gem, 4 the next one's.
  const int item = Chance().Int(0, 5), stage = SceneStage();
  if (item < 3) return kMetals[item];
  // Outside the story stages a gem draw yields nothing instead of being drawn again, so about two
  // in five throws are lost there.
  if (stage < 1 || stage > kFinalStage) return std::nullopt;
  return GemKind(Gems(item == 3 ? stage : stage + 1));
}

}  // namespace

void EnemyAI::SpawnManaBottle() { ThrowSoul(object().position(), CloseBy(), kDropSpeed, exp); }

void EnemyAI::SpawnCoin() {
  const float kills = TheController<GameManager>().kill;
  const int stage = Database::data.Stage;
  // Both bounds grow with the recorded stage and belong to the lower grade: at stage 2, 600 kills
  // still give bronze, 601 to 1400 silver, and more gives gold.
  const Kind coin = kills <= 300 * stage   ? Kind::Coin_Bronze
                    : kills <= 700 * stage ? Kind::Coin_Silver
                                           : Kind::Coin_Gold;
  Drop(coin, object(), CloseBy());
}

void EnemyAI::SpawnGem() {
  if (const GemColour* colour = GemsOfStage(SceneStage())) Drop(GemKind(*colour), object(), CloseBy());
}

void EnemyAI::ScatterBossDrop() {
  // Makes 20 to 29 draws.
  for (int left = Chance().Int(20, 30); left > 0; --left) {
    const Vec2 offset = ScatterOffset(1, 3);
    if (const std::optional<Kind> item = DrawBossItem()) Drop(*item, object(), offset);
  }
}

}  // namespace sb
