#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The start of a run: the start panel, the magnet offer for a player without one, and the arrival they lead
// to. She is hidden until she arrives, and with her what floats over her. Returns the arrival.
Object& AddRunStart(const Stage& stage);

// The light she rises in, and the sparkle as she stands: of the arrival, and of the revival.
Template RisingLight();
Template StandingSparkle();

}  // namespace sb
