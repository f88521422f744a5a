#pragma once

#include "game/enemies/attacks/attack.h"
#include "platform/visual/particles.h"

namespace sb {

// A blade that sweeps forward while the effect on the same object plays.
class EnemyCleave final : public EnemyAttack {
 public:
  static constexpr float kSweepSeconds = 0.45f, kSharpSeconds = 0.7f;

  // The blade: a child that carries `EnemyCleaveCol`.
  Ref<Object> AttackCol;
  float colSpeed = 0;

  void Launch();
  void DestroyCleave();

 private:
  void OnUpdate() override;

  bool launched = false;
  float curTime = 0;
};

class EnemyCleaveCol final : public Component {
  void OnContactStay(Object& other) override;
};

}  // namespace sb
