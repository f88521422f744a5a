// The hilltop at dusk on which the title, the opening and the home scene play.
#pragma once

#include "platform/visual/motion.h"
#include "platform/world/object.h"

namespace sb {

// The sky, the hills, fireflies and a camera that looks at the origin, where a mage fills the middle of the
// screen. She faces the camera when turned by `kFacingCamera`.
void AddMeadow();

// Lifts a dark curtain from the scene as it begins.
void AddFadeIn();

inline constexpr float kFacingCamera = 180;

// A toy standing in the meadow, for show only.
Object& AddFigure(const std::string& model, Vec3 position, float yaw, Motion motion);

}  // namespace sb
