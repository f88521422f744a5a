#pragma once

#include "game/sdk_bridge/parameters.h"

namespace sb {

// The name and level of the 14 basic upgrades, as the events at the start and the end of a run carry them.
void AppendUpgradeItems(AnalyticsParameters& parameters);

}  // namespace sb
