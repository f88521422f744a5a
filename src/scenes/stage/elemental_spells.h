// The casters of the earth spike, arcane charge blast, orbit spheres, strike thunder, strike fire sphere and
// stone shield, on the player.
#pragma once

#include "platform/world/object.h"

namespace sb {

// Each starts switched off; the run controller switches on those that the record owns, and a scroll may teach
// the others later.
void AddElementalSpells(Object& player);

}  // namespace sb
