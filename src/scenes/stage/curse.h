// The crowd curse of a stage: its warning at the scene's first curse, the badge that counts down and stacks,
// the king's taunt, and the look of it on the mage.
#pragma once

#include "scenes/stage/stage.h"

namespace sb {

void AddCurse(const Stage& stage);

// Of the debug edition: the first stage, opened by the warning before a boss fight.
void BuildBossWarning();

}  // namespace sb
