// The way from one area of a stage to the next: the next-stage choice, the teleport that takes her away and
// the arrival that brings her back, which also opens the stage. Add it after the cards.
#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The next-stage choice, the departure and the keeper's road, all ending in `arrival`, the object that brings
// her onto the field.
void AddAreaChange(const Stage& stage, Object& arrival);

}  // namespace sb
