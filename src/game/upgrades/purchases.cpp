/*
 * Carries out the purchases of the upgrade screen. A purchase first runs its checks, where a
 * failed one ends it with a refusal, and only then changes Database and saves. The ad offers hang
 * on the same state: an UpgradeButton hides its ad button at the cap and sets it afresh after a
 * sale. Order within a sale matters, because writing the price wakes the listeners on it.
 */
#include "game/upgrades/purchases.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/shop/currency_displays.h"

namespace sb {
namespace {

void Refuse(Fadeout_Text& notice) {
  Sounds().ErrorSound->Play();
  notice.Show();
}

void MoveToShop(std::string_view jump, Button& shop, Button& page) {
  ReportScreen(jump);
  // The page is clicked last, since opening the shop through ShopControl::OpenShopButton selects
  // its package page.
  shop.Click();
  page.Click();
}

}  // namespace

void Refusals::AtMax() const { Refuse(*MaxLevel); }

void Refusals::ShortOfGold() const {
  Refuse(*NotenoughCoin);
  MoveToShop("shopgoldjump", *ShopButton, *GoldButton);
}

void Refusals::ShortOfGems() const {
  Refuse(*NotenoughGem);
  MoveToShop("shopgemjump", *ShopButton, *GemButton);
}

void UpgradeButton::OnEnable() {
  if (upgrade_.Affordable()) AD_Button->SetActive(false);
  WithdrawOfferAtCap();
  WhileEnabled(upgrade_.stat.price->ValueChange, [this] { WithdrawOfferAtCap(); });
}

// Rewards test no cap, so an offer left standing would take armour and cool-downs below zero.
void UpgradeButton::WithdrawOfferAtCap() {
  if (upgrade_.Capped()) AD_Button->SetActive(false);
}

// A gold row looks at the purse before the cap, a gem row after it.
void UpgradeButton::Buy() {
  if (!upgrade_.paidInGems() && !upgrade_.Affordable()) return refusals_.ShortOfGold();
  if (upgrade_.Capped()) return refusals_.AtMax();
  if (!upgrade_.Affordable()) return refusals_.ShortOfGems();
  Sell();
  Sounds().PlayButtonSound();
  Database::SaveData();
  CheckType();
}

void UpgradeButton::Sell() {
  // Kept before the sale moves on: the spending and the refundable total below must both use the
  // price paid, not the next one.
  const double price = upgrade_.Price();
  // The step that gets regeneration going from nothing does not count as an upgrade for the publisher.
  const bool fromNothing = upgrade_.step.multiplies && upgrade_.stat.value.Get() <= 0;
  upgrade_.Advance();
  upgrade_.currency().Spend(price, "upgrade");
  if (!fromNothing) upgrade_.ReportLevel(upgrade_.paidInGems() ? "gemupgrade" : "coinupgrade");
  if (const UpgradeTab& tab = TabOf(upgrade_); tab.isSpell()) Database::data.*tab.spent += price;
  // Comes last, since a new price runs UpgradeLabels::Refresh and WithdrawOfferAtCap, which must
  // see the new level and value.
  upgrade_.RaisePrice();
}

void SpellPurchase::Buy() {
  if (!spell_.StageReached()) return Sounds().ErrorSound->Play();
  if (Database::Coin.Get() < spell_.price) return refusals_.ShortOfGold();
  Sounds().PlayButtonSound();
  Database::data.*spell_.purchased = true;
  kCoins.Spend(spell_.price, "upgrade");
  Database::SaveData();
  Upgrade_Panel->SetActive(true);
  Purchase_Panel->SetActive(false);
}

double DefendCurse_Button::Price() { return InGemsInUse(Database::data.DefendCurse_Gem); }

int& DefendCurse_Button::Wards() {
  static constexpr int Data::*kByColour[] = {&Data::DefendCurse_Level1, &Data::DefendCurse_Level2,
                                             &Data::DefendCurse_Level3, &Data::DefendCurse_Level4,
                                             &Data::DefendCurse_Level5};
  // Colours count from 1, the array from 0: colour 3 keeps its wards in DefendCurse_Level3.
  return Database::data.*kByColour[GemLable::Colour().number - 1];
}

void DefendCurse_Button::IncreaseDefendCurseCount() {
  Property<double>& gems = GemLable::Colour().balance;
  if (gems.Get() < Price()) return Refuse(*NotenoughGem);
  gems.Add(-Price());
  ++Wards();
  Sounds().PlayButtonSound();
  Database::SaveData();
}

}  // namespace sb
