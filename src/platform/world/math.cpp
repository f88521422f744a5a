#include "platform/world/math.h"

namespace sb {

Quat Euler(float pitch, float yaw, float roll) {
  return Yaw(yaw) * glm::angleAxis(glm::radians(pitch), kRight) *
         glm::angleAxis(glm::radians(roll), kForward);
}

float YawOf(Quat turn) {
  const Vec3 ahead = turn * kForward;
  return glm::degrees(std::atan2(ahead.x, ahead.z));
}

Quat LookAlong(Vec3 direction) {
  const float flat = glm::length(OnGround(direction));
  // Every enemy turns every frame, so the yaw comes from the half-angle identity and not from trigonometry.
  const Vec2 half = Normalized(Vec2(flat + direction.z, direction.x));
  const Quat yaw = half != Vec2(0)   ? Quat(half.x, 0, half.y, 0)
                   : direction.z < 0 ? Quat(0, 0, 1, 0)
                                     : kNoTurn;
  return direction.y == 0 ? yaw : yaw * glm::angleAxis(-std::atan2(direction.y, flat), kRight);
}

}  // namespace sb
