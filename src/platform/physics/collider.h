#pragma once

#include "platform/world/object.h"

namespace sb {

// A set of layers, one a bit; the game names them.
using Layers = uint32_t;

// A shape on the ground plane with a height span, following its object's transform and scale. Two colliders
// make contact when one `seeks` the other's `layer`, and both objects hear of it. Let the rarer side seek.
class Collider final : public Listed<Collider> {
 public:
  // A box with rounded corners, which covers circles and capsules too.
  struct Shape {
    Vec2 halfSize{0};
    float radius = 0;
  };
  static Shape Circle(float radius) { return {Vec2(0), radius}; }
  // Lying along the object's z axis, `length` from tip to tip.
  static Shape Capsule(float radius, float length) {
    return {{0, std::max(0.f, length / 2 - radius)}, radius};
  }
  static Shape Box(float width, float length) { return {{width / 2, length / 2}, 0}; }

  Collider(Shape colliderShape, Layers ownLayer, Layers soughtLayers = 0)
      : shape(colliderShape), layer(ownLayer), seeks(soughtLayers) {}

  Shape shape;
  Layers layer;
  Layers seeks;
  Vec3 center{0};
  float height = 4;
  // A trigger only reports overlaps. Anything else is solid.
  bool isTrigger = true;
  // A solid circle that gives way to every other solid, whatever the layers.
  bool yields = false;

 private:
  friend class Physics;
  void OnEnable() override;

  // Shared by the live colliders of one object, and new whenever they have all been off.
  uint64_t contactId_ = 0;
};

// Moves its object at every physics step. Nothing pushes it.
class Body final : public Listed<Body> {
 public:
  Vec3 velocity{0};
  bool gravity = false;

  // For use inside a step.
  void MoveTo(Vec3 position) { object().MoveInStep(position - object().position()); }
};

}  // namespace sb
