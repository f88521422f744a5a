/*
 * Leads the player through the home scene as a chain of overlays, where each step hides its
 * overlay, operates the real buttons and toggles, and shows the next. Steps that need the
 * interface to settle run as routines with short waits.
 */
#include "game/core/tutorial.h"

#include "game/core/database.h"
#include "game/shop/currencies.h"

namespace sb {

void TutorialManager::OnEnable() {
  // Needs a finished first run as well as an undone tour; the test is made at each enabling.
  if (!Database::data.Tutorial_Gem && Database::data.EndFirstPlay) Run(StartTutorial_Gem());
}

Routine TutorialManager::StartTutorial_Gem() {
  co_await Seconds(1);
  // Both panels are closed before the first overlay appears, so the tour starts from the plain
  // home view.
  CloseShop->Click();
  CloseEvent->Click();
  Protect->SetActive(true);
  Tutorial_Gem_1->SetActive(true);
}

void TutorialManager::Tutorial_2_go() {
  // The gems are granted before the second overlay appears, so the player can already pay when it
  // asks for the upgrade.
  Gems(1).Grant(500, "home_tutorial");
  Tutorial_Gem_1->SetActive(false);
  Tutorial_Gem_2->SetActive(true);
}

Routine TutorialManager::C_Tutorial_Gem_3_1_Go() {
  co_await Seconds(0.5f);
  Tutorial_Gem_2->SetActive(false);
  GemUpgrade->SelectToggle(false);
  HPUpgrade->SelectToggle(true);
  Tutorial_2_2->SetActive(true);
  kCoins.Grant(1000, "home_tutorial");
}

Routine TutorialManager::C_Tutorial_Gem_3_Go() {
  co_await Seconds(0.5f);
  Tutorial_2_2->SetActive(false);
  HPUpgrade->SelectToggle(false);
  // Leaves half a second between deselecting the toggle and covering the scene with the next
  // overlay.
  co_await Seconds(0.5f);
  Tutorial_Gem_3->SetActive(true);
}

Routine TutorialManager::C_Tutorial_Gem_4_Go() {
  Tutorial_Gem_3->SetActive(false);
  ShopButton->Click();
  co_await Seconds(1);
  Tutorial_Gem_4->SetActive(true);
}

void TutorialManager::Tutorial_Gem_4_GemButton() {
  Gem_Button->Click();
  Tutorial_Gem_4->SetActive(false);
  Protect->SetActive(false);
  // Set at the last step alone, so a tour broken off earlier starts over. This marks the record in
  // memory; the method itself does not save.
  Database::data.Tutorial_Gem = true;
}

}  // namespace sb
