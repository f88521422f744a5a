// The reaper, whom no roster holds: it fights only where a scene places it.
#pragma once

#include "game/enemies/enemy_ai.h"

namespace sb {

// Stands and swings while the player is inside the trigger on its own object.
class GrimReaper final : public Component {
  void OnContactStay(Object& other) override;
  void OnContactEnd(Object&) override;
};

// Spells treat it as any enemy, but it has a plainer life of its own: it places itself, its touch ignores
// evasion and armour, and it drops only souls.
class EnemyAI_GrimReapler final : public EnemyAI {
  void OnEnable() override;
  void OnUpdate() override;
  void OnCollision(Object& other) override;

  void Fall();
};

}  // namespace sb
