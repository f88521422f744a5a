// The conversation of a story stage: the boss's bubble, with his portrait, under the mage, and hers over her
// head.
#pragma once

#include "scenes/stage/stage.h"

namespace sb {

void AddTalk(const Stage& stage);

}  // namespace sb
