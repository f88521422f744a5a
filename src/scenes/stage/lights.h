// What lights the field around her, and the motes in the air over it, all of which go where she goes.
#pragma once

#include "scenes/stage/stage.h"

namespace sb {

void AddLights(const Stage& stage);

}  // namespace sb
