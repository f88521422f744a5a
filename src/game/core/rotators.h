#pragma once

#include "platform/world/object.h"

namespace sb {

class RotateCoin final : public Component {
 public:
  float speed = 180;

 private:
  void OnUpdate() override;
};

// Points its forward axis almost straight up, and turns about the vertical at a radian a second.
class RotateItem final : public Component {
  void OnEnable() override { timer = 0; }
  void OnUpdate() override;

  float timer = 0;
};

// Shows the mage off from all sides.
class RotatePlayer final : public Component {
  void OnStart() override { player = FindWithTag("Player"); }
  void OnUpdate() override;

  float timer = -0.5f;
  Ref<Object> player;
};

}  // namespace sb
