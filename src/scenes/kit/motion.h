// Small movements that bring a widget to life. They run in real time, so they go on while the game is paused.
#pragma once

#include "platform/ui/rect.h"

namespace sb::kit {

// Springs up to full size whenever it is shown, and takes touches once it has.
class PopIn final : public Component {
 public:
  explicit PopIn(float delay = 0) : delay_(delay) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Spring();
  void Apply(float progress);

  float delay_;
};

class Pulse final : public Component {
 public:
  explicit Pulse(float amount = 0.04f) : amount_(amount) {}

 private:
  void OnUpdate() override;

  float amount_;
};

class Bob final : public Component {
 public:
  explicit Bob(Vec2 reach, float period = 1.2f) : reach_(reach), period_(period) {}

 private:
  void OnUpdate() override;

  Vec2 reach_;
  float period_;
};

class Spin final : public Component {
 public:
  explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

 private:
  void OnUpdate() override;

  float speed_;
};

// Keeps a look in step with something that raises no event.
class EachFrame final : public Component {
 public:
  explicit EachFrame(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

 private:
  void OnLateUpdate() override { refresh_(); }

  std::function<void()> refresh_;
};

}  // namespace sb::kit
