#include "game/enemies/enemy_ai.h"

namespace sb {

void EnemyAI::SpawnManaBottle() {}
void EnemyAI::SpawnCoin() {}
void EnemyAI::SpawnGem() {}
void EnemyAI::ScatterBossDrop() {}

}  // namespace sb
