// What the player owns, as the home scene and the run's HUD show it.
#pragma once

#include "game/ads/magnet.h"
#include "game/shop/currencies.h"
#include "scenes/kit/buttons.h"

namespace sb {

// A pill that follows the balance of `kCoins`, `kSouls` or a colour of gems.
kit::IconAndLabel AddBalance(Object& parent, Place place, const Currency& currency);

// The magnet's switch over its countdown, seen only while the player has the magnet.
inline constexpr Vec2 kMagnetTicketSize{140, 192};
FreeMagnetic& AddMagnetTicket(Object& parent, Place place);

}  // namespace sb
