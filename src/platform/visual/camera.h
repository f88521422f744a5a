#pragma once

#include "platform/world/object.h"

namespace sb {

// Looks along its object's forward axis. The picture is always 9 : 16.
class Camera final : public Listed<Camera> {
 public:
  static constexpr float kAspect = 9.f / 16;
  // Null in a scene without a world to show.
  static Camera* Main() { return All().empty() ? nullptr : All().back(); }

  float fieldOfView = 60;  // vertical
  Color background = Hex(0x1B1533);

  glm::mat4 View() const;
  glm::mat4 Projection() const;
  // Where a point of the world lies on the canvas; nothing if it is behind the camera.
  std::optional<Vec2> ToCanvas(Vec3 point) const;
};

}  // namespace sb
