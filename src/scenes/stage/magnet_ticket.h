#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The magnet ticket of a run, above the buff timers, wired to the run's ad manager. Being the same ticket as
// at home, it switches an owned magnet on as the run starts and ends a free one that runs out mid-run.
void AddRunMagnetTicket(const Stage& stage);

}  // namespace sb
