/*
 * Flattens a collider into a ground shape with a height span, then tests whether two such shapes
 * touch. The constructor applies the object's transform once, and the tests read only the result.
 * A circle is a box of no size with a radius, so both share the same distance test.
 */
#include "platform/physics/footprint.h"

namespace sb {
namespace {

Vec2 Ahead(Vec2 right) { return {-right.y, right.x}; }

// Half the width of the box's shadow on `axis`, which must be of unit length.
float ExtentAlong(const Footprint& box, Vec2 axis) {
  return box.halfSize.x * std::abs(glm::dot(box.right, axis)) +
         box.halfSize.y * std::abs(glm::dot(Ahead(box.right), axis));
}

// Two rectangles are apart exactly when their shadows are apart along a side direction of one of
// them. Corner radii are not counted here.
bool BoxesOverlap(const Footprint& a, const Footprint& b) {
  return std::ranges::all_of(std::array{a.right, Ahead(a.right), b.right, Ahead(b.right)}, [&](Vec2 axis) {
    return std::abs(glm::dot(a.center - b.center, axis)) <= ExtentAlong(a, axis) + ExtentAlong(b, axis);
  });
}

bool Within(const Footprint& box, Vec2 point, float distance) {
  const Vec2 gap = point - box.Nearest(point);
  // Squares are compared to spare a root, so `distance` must not be negative.
  return glm::dot(gap, gap) <= distance * distance;
}

bool HasCornerWithin(const Footprint& box, const Footprint& other, float distance) {
  const Vec2 across = box.right * box.halfSize.x, along = Ahead(box.right) * box.halfSize.y;
  return std::ranges::any_of(std::array{across + along, across - along, along - across, -across - along},
                             [&](Vec2 corner) { return Within(other, box.center + corner, distance); });
}

}  // namespace

Footprint::Footprint(Collider& source)
    : yields(source.yields && !source.isTrigger),
      solid(!source.isTrigger),
      layer(source.layer),
      collider(&source) {
  const Object& object = source.object();
  const Vec3 scale = glm::abs(object.scale());
  const Vec3 middle = source.center == Vec3(0) ? object.position() : object.ToWorld(source.center);
  center = OnGround(middle);
  bottom = middle.y - source.height * scale.y / 2;
  top = middle.y + source.height * scale.y / 2;
  halfSize = source.shape.halfSize * OnGround(scale);
  // `round()` reads `halfSize`, so that must be set first. A circle grows with the larger ground
  // scale, other shapes' corners with x alone.
  reach = radius = source.shape.radius * (round() ? std::max(scale.x, scale.z) : scale.x);
  if (round()) return;
  // Half sizes of 3 and 4 with a radius of 1 reach 6.
  reach += glm::length(halfSize);
  // A side axis pointing straight up has no direction on the ground, so the default `right` stays.
  if (const Vec2 side = Normalized(OnGround(object.rotation() * kRight)); side != Vec2(0)) right = side;
}

Vec2 Footprint::Nearest(Vec2 point) const {
  if (round()) return center;
  const Vec2 offset = point - center;
  // Measured along the box's own axes, where clamping gives the nearest point; a point inside
  // comes back unchanged.
  const Vec2 local =
      glm::clamp(Vec2(glm::dot(offset, right), glm::dot(offset, Ahead(right))), -halfSize, halfSize);
  return center + right * local.x + Ahead(right) * local.y;
}

bool Footprint::Touches(const Footprint& other, float margin) const {
  if (!SharesHeightWith(other)) return false;
  // The margin widens the ground distance only, never the height span.
  const float distance = radius + other.radius + margin;
  if (other.round()) return Within(*this, other.center, distance);
  if (round()) return Within(other, center, distance);
  // When two boxes are apart, their shortest gap ends at a corner of one of them, so corners are
  // tried both ways.
  return BoxesOverlap(*this, other) || HasCornerWithin(*this, other, distance) ||
         HasCornerWithin(other, *this, distance);
}

}  // namespace sb
