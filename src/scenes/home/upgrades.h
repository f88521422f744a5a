// The tab bar at the foot of the home scene, the sheet that its tabs open, and the magic reset.
#pragma once

#include "game/upgrades/purchases.h"
#include "scenes/home/home.h"

namespace sb {

// After the shop, whose buttons and ad manager it uses.
void AddUpgrades(Home& home);

// Its pieces.
const char* IconOf(const UpgradeTab& tab);
void AddUpgradeRows(Object& list, const UpgradeTab& tab, const Refusals& refusals, AdManager& ads);
// Returns the hidden screen.
Object& AddMagicReset();

}  // namespace sb
