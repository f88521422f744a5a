#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The run's screen over the field: the pause button and balances, the way to the boss, the kill line, her
// hit-point bar, the magnet's switch and the red of a heavy hit. The band under the kill line is left for the
// boss's bar, and the rows down to it for the stage-clear popup once it shows. Returns the bar that goes with
// her model.
void AddHud(const Stage& stage);

}  // namespace sb
