/*
 * Builds two displays of what the player owns: a counter whose label a component keeps on the
 * currency's balance, and a tile that switches the magnet.
 */
#include "scenes/balances.h"

#include "game/core/effect_sounds.h"
#include "game/shop/currency_displays.h"

namespace sb {

using namespace kit;

IconAndLabel AddBalance(Object& parent, Place place, const Currency& currency) {
  const IconAndLabel counter = Counter(parent, place, currency.icon);
  counter.label.object().Add<BalanceText>(currency);
  return counter;
}

FreeMagnetic& AddMagnetTicket(Object& parent, Place place) {
  // The component sits on an object of its own and is handed the tile's parts below.
  FreeMagnetic& magnet = Object::Create("FreeMagnetic").Add<FreeMagnetic>();
  const Key key = MenuTile(parent, place, "magnet", "", Call<&FreeMagnetic::ToggleMagnetic>(magnet));
  key.button.onClick.Bind([] { Sounds().PlayButtonSound(); });
  key.label->SetText("");
  Object& lamp = Plate(key.face, Pin(anchor::kTopRight, {14, -14}, {58, 58}), kPanel, kRound).object();
  // The green plate lies inside the dark one and carries the tick, so switching this one object
  // turns the whole lamp on or off.
  Object& lit = Plate(lamp, Fill(), kConfirm, kRound).object();
  Icon(lit, Fill(11), "check");
  magnet.FreeTiecket = key.object.parent();
  magnet.MagnetToggle = lit;
  magnet.FreeMagnetTimer = key.label;
  return magnet;
}

}  // namespace sb
