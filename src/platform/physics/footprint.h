#pragma once

#include "platform/physics/collider.h"

namespace sb {

// A collider as it lies in the world during one step.
struct Footprint {
  explicit Footprint(Collider& source);

  Vec2 center;
  float radius;
  float reach;  // from the centre to the farthest point
  bool yields;
  bool solid;
  Layers layer;
  Vec2 halfSize;
  Vec2 right{1, 0};
  float bottom, top;
  Vec2 pushed{0};
  Collider* collider;

  bool round() const { return halfSize == Vec2(0); }
  bool SharesHeightWith(const Footprint& other) const { return bottom <= other.top && other.bottom <= top; }
  // The point of the unrounded box that is nearest to `point`.
  Vec2 Nearest(Vec2 point) const;
  bool Touches(const Footprint& other, float margin) const;
};

}  // namespace sb
