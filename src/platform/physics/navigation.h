// The field is open, so navigation is steering straight within a rectangle.
#pragma once

#include "platform/world/object.h"

namespace sb {

// Heads for its destination at every physics step. Switching it off stops it dead.
class NavAgent final : public Listed<NavAgent> {
 public:
  float speed = 3.5f;
  float acceleration = 8;
  float stoppingDistance = 0;
  std::optional<Vec3> destination;

  Vec3 velocity() const { return AtHeight(velocity_, 0); }

 private:
  friend class Physics;
  void OnDisable() override;

  Vec2 velocity_{0};
};

// The walkable area: the rectangle around `tiles` as they lay at the last `Build`. Agents inside it do not
// walk out of it.
class NavSurface final : public Listed<NavSurface> {
 public:
  std::vector<Ref<Object>> tiles;
  float tileSide = 0;

  void Build();
  Vec2 Clamp(Vec2 point) const { return built_ ? glm::clamp(point, min_, max_) : point; }

 private:
  Vec2 min_{0}, max_{0};
  bool built_ = false;
};

}  // namespace sb
