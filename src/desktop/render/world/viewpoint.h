#pragma once

#include <array>

#include "platform/world/object.h"

namespace sb {

// What every pass needs to know of the camera and the clock for one frame.
struct Viewpoint {
  Viewpoint(const glm::mat4& view, const glm::mat4& projection, double now);

  bool Sees(Vec3 centre, float radius) const;
  // How far along the ground from the eye the haze begins, and where nothing shows through it any more.
  Vec2 haze() const { return std::max(26.f, 2 * eye.y) * Vec2(1, 1.7f); }

  glm::mat4 toClip;
  Vec3 eye, right, up, forward;
  // Game seconds, wrapped so that they stay exact enough to animate with.
  float time;
  std::array<glm::vec4, 4> sides;
};

// A box in the world, as its centre and the vectors from there to three of its faces.
struct Box {
  // The box of that size and offset in the object's own space, where the object is drawn.
  static Box Of(const Object& object, Vec3 size, Vec3 offset = Vec3(0));

  Vec3 Along(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
  Vec3 At(Vec3 local) const { return centre + Along(local); }
  // Towards the level rim; the angle is in radians from +z.
  Vec3 Outwards(float angle) const { return x * std::sin(angle) + z * std::cos(angle); }
  float radius() const { return glm::length(x + y + z); }

  Vec3 centre, x, y, z;
};

// Tells an object's decoration from its neighbours', and one use of a pooled object from the next.
uint32_t SeedOf(const Object& object);

}  // namespace sb
