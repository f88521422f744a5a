/*
 * Derives the camera's axes, position and side planes from its matrices, for the culling and
 * placing done by the passes, and gives objects their boxes and seeds.
 */
#include "desktop/render/world/viewpoint.h"

namespace sb {

Viewpoint::Viewpoint(const glm::mat4& view, const glm::mat4& projection, double now)
    : toClip(projection * view), time(static_cast<float>(std::fmod(now, 3600))) {
  const glm::mat4 pose = glm::inverse(view);
  right = pose[0];
  up = pose[1];
  forward = glm::cross(right, up);
  eye = pose[3];
  const glm::mat4 rows = glm::transpose(toClip);
  // Only the four sides are kept, so nothing is culled for being too near or too far.
  sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  // With normals of length 1, `Sees` can compare the result with a radius in world units.
  for (glm::vec4& side : sides) side /= glm::length(Vec3(side));
}

bool Viewpoint::Sees(Vec3 centre, float radius) const {
  return std::ranges::all_of(sides,
                             [&](glm::vec4 side) { return glm::dot(Vec3(side), centre) + side.w > -radius; });
}

// A size of 2 gives axes as long as the object's scale, so `At` then maps its local units
// directly.
Box Box::Of(const Object& object, Vec3 size, Vec3 offset) {
  const glm::mat3 axes = glm::mat3_cast(object.rotation());
  const Vec3 scale = object.scale();
  const Vec3 half = 0.5f * size * scale;
  return {object.drawPosition() + axes * (offset * scale), axes[0] * half.x, axes[1] * half.y,
          axes[2] * half.z};
}

uint32_t SeedOf(const Object& object) {
  return static_cast<uint32_t>(std::hash<const Object*>()(&object) >> 4) + object.life();
}

}  // namespace sb
