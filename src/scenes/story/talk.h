// The conversation of a story stage: the boss's bubble under the top bar, with his portrait, and the mage's
// bubble over her head.
#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// After the curse, whose taunt shares the boss's corner of the screen.
void AddTalk(const Stage& stage);

}  // namespace sb
