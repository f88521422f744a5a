#pragma once

#include "game/sdk_bridge/parameters.h"

namespace sb {

class GameManager;

// The name and level of the 14 basic upgrades, as the events at the start and the end of a run carry them. At
// the end, the levels of the player's stats and of the magic ball also count the cards taken in the `run`.
void AppendUpgradeItems(AnalyticsParameters& parameters, const GameManager* run = nullptr);

}  // namespace sb
