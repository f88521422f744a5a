#pragma once

#include "platform/world/world.h"

namespace sb {

// The scene that a launch starts in.
inline constexpr std::string_view kFirstScene = "Start";

// Makes every scene of the game loadable; the developer's scenes only in a debug edition.
void AddScenes(World& world);

}  // namespace sb
