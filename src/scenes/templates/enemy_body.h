// What every enemy and boss template starts from.
#pragma once

#include "game/enemies/enemy_ai.h"

namespace sb {

// One attack: the trigger that starts it is also its state's name.
inline Clip Attack(Symbol trigger, Motion motion, float length, std::vector<ClipEvent> events = {}) {
  return {trigger, motion, length, false, std::move(events)};
}

// Standing, walking, dying and getting up again, plus these attacks, each of which plays through once.
AnimatorGraph EnemyGraph(std::vector<Clip> attacks = {});

// The model of the object's kind, a solid body, an agent and, unless it has one, `EnemyAI`. The graph must be
// a static.
EnemyAI& AddEnemyBody(Object& enemy, float radius, const AnimatorGraph& graph);

}  // namespace sb
