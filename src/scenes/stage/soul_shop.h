#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// The buff controller with its timers down the right edge of the HUD, and the keeper's shop.
void AddBuffsAndSoulShop(Stage& stage);

// A debug scene: every pickup, a chest, the loot spawner, and a stall that opens the soul shop.
void BuildLootLab();

}  // namespace sb
