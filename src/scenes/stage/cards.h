#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The level-up, bonus and scroll panels and the ads break. Their controllers and `AdmobAdManager` go on the
// run controller.
void AddCards(const Stage& stage);

// Of the debug edition: a stage whose card panels work by toggle and confirm.
void BuildCardDemo();

}  // namespace sb
