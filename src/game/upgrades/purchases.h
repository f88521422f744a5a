// What gold and gems buy at home: upgrade levels, spells and the curse defence. Each purchase is one whole
// transaction that ends in a save; a refused one changes nothing.
#pragma once

#include "game/core/notices.h"
#include "game/upgrades/upgrades.h"
#include "platform/ui/controls.h"

namespace sb {

// The ways of saying no, shared by everything on the upgrade screen.
struct Refusals {
  Ref<Fadeout_Text> NotenoughCoin, NotenoughGem, MaxLevel;
  Ref<Button> ShopButton, GoldButton, GemButton;

  void AtMax() const;
  // These two also take the player to the shop page that helps.
  void ShortOfGold() const;
  void ShortOfGems() const;
};

class UpgradeButton final : public Component {
 public:
  UpgradeButton(const Upgrade& upgrade, Refusals refusals, Object& adButton)
      : upgrade_(upgrade), refusals_(refusals), AD_Button(adButton) {}

  void Buy();

 private:
  void OnEnable() override;
  void Sell();
  void CheckType() { AD_Button->SetActive(!upgrade_.Affordable() && !upgrade_.Capped()); }
  void WithdrawOfferAtCap();

  const Upgrade& upgrade_;
  Refusals refusals_;
  // Shown to begin with; afterwards only a purchase on this row brings it back.
  Ref<Object> AD_Button;
};

class SpellPurchase final : public Component {
 public:
  SpellPurchase(const UpgradeTab& spell, Refusals refusals, Object& purchasePanel, Object& upgradePanel)
      : spell_(spell), refusals_(refusals), Purchase_Panel(purchasePanel), Upgrade_Panel(upgradePanel) {}

  void Buy();

 private:
  const UpgradeTab& spell_;
  Refusals refusals_;
  Ref<Object> Purchase_Panel, Upgrade_Panel;
};

// Counts up a ward for the gem colour in use. Nothing in a run reads the wards.
class DefendCurse_Button final : public Component {
 public:
  explicit DefendCurse_Button(Fadeout_Text& notEnoughGems) : NotenoughGem(notEnoughGems) {}

  void IncreaseDefendCurseCount();
  static double Price();
  static int& Wards();

 private:
  Ref<Fadeout_Text> NotenoughGem;
};

}  // namespace sb
