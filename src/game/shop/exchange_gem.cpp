/*
 * Opens and closes the gem exchange panel and trades between two colours, saving after a trade and
 * whenever the panel opens or closes.
 */
#include "game/shop/exchange_gem.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/shop/currencies.h"

namespace sb {

void ExchangeGem::LoadExchangeGemPanel() {
  Sounds().PopUpSound->Play();
  Database::SaveData();
  Panel->SetActive(true);
}

void ExchangeGem::CloseExchangeGemPanel() {
  Sounds().PopDownSound->Play();
  Database::SaveData();
  Panel->SetActive(false);
}

// Upwards the remainder stays: 37 gems give 3 and leave 7. Downwards 3 gems give 30 and leave 0.
void ExchangeGem::Exchange(int from, int to) {
  const double held = Gems(from).balance.Get();
  const bool upwards = to > from;
  const double gained = upwards ? std::floor(held / kRate) : held * kRate;
  if (gained <= 0) return Sounds().ErrorSound->Play();
  Gems(to).balance.Add(gained);
  Gems(from).balance.Set(upwards ? held - gained * kRate : 0);
  Sounds().PlayButtonSound();
  Database::SaveData();
}

}  // namespace sb
