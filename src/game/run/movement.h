// How the player walks and whom she aims at.
#pragma once

#include "platform/ui/controls.h"

namespace sb {

class DirectionalMove final : public Component {
 public:
  static constexpr float kTopSpeed = 0.09f;

  Ref<Joystick> joystick;
  float Joystick_speed = 1;
  // Distances per physics step: of the last move, on both axes at once, and along one.
  float speed = 3, speedHalved = 0, speedOrigin = 0;
  // Follows whichever of the joystick and the keys was used last.
  bool isjoystick = true;

  void PlayerMove(float h, float v);
  void RotatePlayer(Vec3 direction) { object().SetRotation(LookAlong(direction)); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
};

class SearchingTarget final : public Component {
 public:
  static constexpr float Range = 5;

  // The nearest living enemy within range; without one, `Target` is her own position.
  bool existTarget = false;
  Ref<Object> Targetobj;
  Vec3 Target{0};

 private:
  void OnUpdate() override;
};

void EnableAgentsOf(Symbol tag, bool enabled);
// Switches the player's movement, targeting and vitals, and every enemy's agent.
void SetEveryoneMoving(bool moving);

}  // namespace sb
