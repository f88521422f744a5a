// The one rule by which the player's spells hurt an enemy.
#pragma once

#include "game/enemies/enemy_ai.h"

namespace sb {

// The enemy that a spell's collider has touched; null for anything else.
inline EnemyAI* AsEnemy(const Object& touched) {
  return touched.HasTag("Enemy") ? touched.Get<EnemyAI>() : nullptr;
}

// Float products depend on their order, and the fire sphere has one of its own.
enum class FactorOrder { BuffFirst, RecordFirst };

// Multiplies by the power buff, the record's magic damage and a critical roll, and shows the number, which it
// returns.
float HitEnemyWith(float spellDamage, EnemyAI& enemy, FactorOrder order = FactorOrder::BuffFirst);

}  // namespace sb
