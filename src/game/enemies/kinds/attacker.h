#pragma once

#include "game/enemies/enemy_ai.h"

namespace sb {

class GameManager;

// The special attack of a small enemy: every few seconds it rolls, and on success stops walking and fires an
// animator trigger, whose clip calls the kind's methods. The count runs on through death and reuse.
class Attacker : public Component {
 protected:
  struct Habit {
    Symbol trigger;
    int chance = 24;
    float period = 5;
    // The count stands still during an area change, and there is no roll in death.
    bool careful = false;
    bool countsInDeath = true;
  };

  explicit Attacker(Habit habit) : habit_(habit) {}

  // `roll` is the successful one, from 1 to the habit's chance.
  virtual void Attack(int /*roll*/) { Begin(habit_.trigger); }
  void Begin(Symbol trigger);

  Ref<EnemyAI> enemy;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Habit habit_;
  Ref<GameManager> GM;
  float curTime = 0;
};

}  // namespace sb
