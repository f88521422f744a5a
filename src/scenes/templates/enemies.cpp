#include "scenes/templates/enemy_body.h"
#include "scenes/templates/templates.h"

namespace sb {

void DefineEnemies(PoolTemplates& templates) {
  static const AnimatorGraph graph = EnemyGraph();
#define SB_PLAIN(kind, ...) templates.Define(Kind::kind, [](Object& enemy) { AddEnemyBody(enemy, 0.42f, graph); });
  SB_ENEMY_POOLS(SB_PLAIN)
#undef SB_PLAIN
}

}  // namespace sb
