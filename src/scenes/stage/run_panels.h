#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The ends of a run that the player chooses or suffers: the pause panel, and the die panel with its revival,
// its ad offers, the retry and the way home.
void AddRunPanels(const Stage& stage);

}  // namespace sb
