// The boss of the desert, who comes back as the first king of the final stage. He has no attack clock: while
// the player touches his reach he rolls an attack every two seconds at most, and the magic one only until the
// desert has first been cleared.
#pragma once

#include "game/enemies/bosses/boss.h"

namespace sb {

class Scorpion_King final : public Boss {
 public:
  Scorpion_King() : Boss({.ownStage = 1, .returnsAshen = true}) {}

  // Where the shadow beam leaves him.
  Ref<Object> respawnMagic;
  // His pace in the walking and the running state; the director sets both when it summons him.
  float walkSpeed = 0, runSpeed = 0;

  // Events of his clips.
  void MagicAttack();
  void SummonEnemy();

 private:
  void OnContactStay(Object& other) override;

  void Live() override;
  void LieFallen() override;
  void Roll();
};

}  // namespace sb
