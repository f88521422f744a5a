#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// What frames a run: the start panel, the magnet offer and the arrival they lead to; the pause panel; the die
// panel with its revival and ad offers. `badge` is the hit-point bar that arrives with her.
void AddRunPanels(const Stage& stage, Object& badge);

}  // namespace sb
