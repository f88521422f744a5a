// Glyphs are kept as distance fields, which draw sharp at any size and give outlines for free. FreeType can
// make them too, but at 2 ms a glyph a new page of Chinese would stall the game.
#pragma once

#include <span>
#include <vector>

#include "platform/world/math.h"

namespace sb {

// How far each pixel is from a shape's edge: 128 on it, more inside, 0 at `spread` pixels outside.
struct DistanceField {
  glm::ivec2 size{0};
  glm::ivec2 corner{0};  // the top left, from the pen on the baseline; y grows downwards
  std::vector<uint8_t> values;
};

// From an anti-aliased bitmap with its top left at `corner`. The field is `spread` pixels larger on every
// side.
DistanceField MakeDistanceField(std::span<const uint8_t> coverage, glm::ivec2 size, glm::ivec2 corner,
                                int spread);

}  // namespace sb
