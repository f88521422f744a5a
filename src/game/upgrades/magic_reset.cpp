/*
 * Resets one spell's upgrades in two steps: Choose remembers the spell and shows the refund, then
 * YesButton carries it out and saves, or NoButton closes the panel.
 */
#include "game/upgrades/magic_reset.h"

#include <cctype>

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "platform/services/services.h"

namespace sb {
namespace {

void ResetSpell(const UpgradeTab& spell) {
  for (const Upgrade* upgrade : spell.Rows()) upgrade->Reset();
  std::string method = "home_resetupgrade_";
  for (const unsigned char letter : spell.name) method += static_cast<char>(std::tolower(letter));
  // The refund is worked out from the gold spent, so it must be granted before that is zeroed:
  // 3,000 spent gives back 1,500.
  kCoins.Grant(MagicReset::Refund(spell), method);
  Database::data.*spell.spent = 0;
}

}  // namespace

double MagicReset::Refund(const UpgradeTab& spell) { return RoundEven(Database::data.*spell.spent * 0.5); }

void MagicReset::Choose(const UpgradeTab& spell) {
  Text& text = *services().text;
  Sounds().PlayButtonSound();
  Warning_Panel->SetActive(true);
  TargetText->SetText(text.Translate("Target") + text.Translate(spell.titleTerm));
  ReturnGoldText->SetText(text.Translate("ReturnGold") + " : " + N0(Refund(spell)));
  Target = &spell;
}

void MagicReset::YesButton() {
  Sounds().PlayButtonSound();
  // Null until a first Choose; the save and the notice follow either way.
  if (Target) ResetSpell(*Target);
  Database::SaveData();
  Warning->ShowTerm("WarningResetTicket");
  Warning_Panel->SetActive(false);
}

void MagicReset::NoButton() {
  Sounds().PlayButtonSound();
  Warning_Panel->SetActive(false);
}

}  // namespace sb
