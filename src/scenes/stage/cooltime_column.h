#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The column of spell cool-downs down the left of the field, under the top bar.
void AddCooltimeColumn(const Stage& stage);

}  // namespace sb
