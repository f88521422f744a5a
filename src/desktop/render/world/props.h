// The props scattered over the ground, and the wind in them.
#pragma once

#include <optional>

#include "desktop/render/model_pass.h"
#include "desktop/render/world/brush.h"
#include "desktop/render/world/viewpoint.h"
#include "platform/visual/ground.h"

namespace sb {

// The ground is cut into square cells of this side, each with room for one prop.
inline constexpr float kPropCell = 2.5f;

// What stands in a cell; always the same for the same ground. The world's origin, where scenes put their
// actors, is kept clear.
std::optional<PropInstance> PropIn(const GroundTexture& ground, glm::ivec2 cell, const Breeze* breeze,
                                   float time);

// From 0 in a lull to 1 at the height of a gust.
float GustAt(const Breeze& breeze, Vec2 place, float time);

// Queues the props of every ground tile in view, and paints their shadows, which are fainter than a
// creature's.
void ScatterProps(ModelPass& models, Brush& brush, const Viewpoint& view);

}  // namespace sb
