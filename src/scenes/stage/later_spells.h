#pragma once

#include "platform/world/object.h"

namespace sb {

// The casters of the shadow beam, the storm wall, the light cleave and the blood smash, switched off until
// the run controller finds the spell owned or a scroll teaches it.
void AddLaterSpells(Object& player);

}  // namespace sb
