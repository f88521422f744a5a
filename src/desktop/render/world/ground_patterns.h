#pragma once

#include "desktop/render/world/brush.h"
#include "platform/visual/ground.h"

namespace sb {

inline constexpr float kPatternSide = 24;

// Paints what lies on the ground's base colour, over the square from the origin to `kPatternSide` along x and
// z. What crosses an edge comes back in on the other side.
void PaintPattern(Brush& brush, const GroundTexture& ground);

}  // namespace sb
