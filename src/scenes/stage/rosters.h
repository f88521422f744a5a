#pragma once

#include <vector>

#include "game/pools/catalogue.h"

namespace sb {

// A stage's kinds in the order in which they join.
std::vector<Kind> RosterOf(int stage);
std::vector<Kind> BossesOf(int stage);

}  // namespace sb
