#pragma once

#include "platform/world/object.h"

namespace sb {

// The death sequence: slow motion, then the die panel and a pause.
class PlayerDie final : public Component {
 public:
  // The whole game's one test of whether she is dead.
  bool playerDie = false;
  Ref<Object> DiePanel;

  // Makes her alive again, as far as this sequence is concerned.
  void Clear();
  // Holds everyone still until the first pause is lifted.
  void StopMagicCast();

 private:
  void OnStart() override { StopMagicCast(); }
  void OnUpdate() override;

  float curTime = 0;
  bool timechange = false;
  bool isDieSound = false;
};

bool PlayerIsDead();

}  // namespace sb
