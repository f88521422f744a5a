/*
 * Turns the object's rotation and draw position into view and projection matrices, and maps world
 * points to the canvas with the same field of view.
 */
#include "platform/visual/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/rect.h"

namespace sb {
namespace {

constexpr float kNear = 0.5f, kFar = 200;

}  // namespace

glm::mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().drawPosition());
}

glm::mat4 Camera::Projection() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), kAspect, kNear, kFar);
}

std::optional<Vec2> Camera::ToCanvas(Vec3 point) const {
  const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().drawPosition());
  if (seen.z < kNear) return std::nullopt;
  // At 60 degrees the top edge has a slope of tan 30, about 0.577, so one unit of slope spans
  // about 1.73 half-heights.
  const float unitsPerSlope = kCanvasSize.y / 2 / std::tan(glm::radians(fieldOfView) / 2);
  return kCanvasSize / 2.f + Vec2(seen.x, -seen.y) * (unitsPerSlope / seen.z);
}

}  // namespace sb
