// The Snake Naga, the boss of the highlands, who comes back as the third king of the final stage. Every few
// seconds he rolls a batch of enemies, poison bombs round the player, a pool of spat poison or, until the
// highlands have first been cleared, a poison cleave.
#pragma once

#include "game/enemies/bosses/boss.h"

namespace sb {

class SnakeNaga final : public Boss {
 public:
  SnakeNaga() : Boss(StoryKing(3)) {}

  // Where his spat poison lands.
  Ref<Object> poisonTarget;

  // Events of his clips. "ProjectileAttack" calls `PoisonCleave`; "PoisonAttack" ends in `ResetAttack`.
  void SummonEnemy();
  void SummonBomb();
  void PoisonCleave();
  void PoisonAttack();

 private:
  void LieFallen() override { SwitchCollidersBelow(object(), false); }
  void ChooseAttack() override;
};

}  // namespace sb
