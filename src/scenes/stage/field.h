// The ground that a stage is played on: nine tiles that follow the player, and the detector on her that
// moves them.
#pragma once

#include "scenes/stage/stage.h"

namespace sb {

void AddField(const Stage& stage);

}  // namespace sb
