#pragma once

#include "scenes/home/home.h"

namespace sb {

// The balances, the ad manager, the shop, the prize wheel, the gem exchange, mail and the magnet.
void AddEconomy(Home& home);

}  // namespace sb
