// Zazuzaze Dudav, the boss of the meadow, who comes back as the second king of the final stage. Every few
// seconds she rolls one of six moves: a seed shot, a storm beam, a ten-beat heal of her own, a swarm of
// pollen, a batch of enemies and, until the meadow has first been cleared, a storm wall. A stun breaks her
// heal.
#pragma once

#include "game/enemies/bosses/boss.h"

namespace sb {

class SunfloraPixie final : public Boss {
 public:
  SunfloraPixie()
      : Boss({.ownStage = 2,
              .armed = true,
              .firstDelay = 3,
              .lastDelay = 7,
              .fetched = true,
              .returnsAshen = true}) {}

  // Where the seed shot leaves her.
  Ref<Object> projectilePos;
  // Beats of the running heal; 0 while she is not healing.
  int recoveryCount = 0;
  // The aura of the running heal.
  Ref<Object> healArea;

  void ResetAttack() override;

  // Events of her clips: "StormBeam" calls `MagicAttack`, "Recovery" its ten beats and `Recovery`, and the
  // others the method of their own name.
  void ProjectileAttack();
  void MagicAttack();
  void SummonPollen();
  void SummonEnemy();
  void StormWall();
  void SummonRecovery();
  void Recovery();

 private:
  void OnContactStay(Object& other) override;

  void KindStep() override;
  void LieFallen() override;
  void ChooseAttack() override;
  void ReturnAura();
};

}  // namespace sb
