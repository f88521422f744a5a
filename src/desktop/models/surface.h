// Turns one part of a toy into triangles.
#pragma once

#include <array>
#include <vector>

#include "desktop/models/toy.h"

namespace sb {

// A sharp edge has two points in one place with different normals, so that the surface stays closed when it
// is pushed outwards to make the outline. Triangles may therefore be empty, and are wound either way.
struct Surface {
  struct Point {
    Vec3 position, normal;
  };

  std::vector<Point> points;
  std::vector<std::array<int, 3>> triangles;
  bool faceted = false;
};

// In the model's space, and just fine enough to look round at that many pixels to the unit.
Surface Tessellate(const ToyPart& part, float pixelsPerUnit);

}  // namespace sb
