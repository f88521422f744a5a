#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The boss's side of a stage: his hit-point bar, which takes the place of the progress bar while he is on the
// field, and the stage-clear popup that his fall opens.
void AddBoss(const Stage& stage);

}  // namespace sb
