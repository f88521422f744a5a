/*
 * Holds the run paused from StartPanel::OnStart until BringHerIn, the one place here that lifts
 * the pause. Without a magnet, closing a panel opens the offer and returns early, so the pause
 * lasts until ClosePanel_Mag.
 */
#include "game/progression/run_start.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/run/game_manager.h"

namespace sb {
namespace {

void BringHerIn(Object& arrival) {
  arrival.SetActive(true);
  TheController<GameManager>().OnPauseClick_NoPopUp(false);
}

}  // namespace

bool HoldsMagnet() { return Database::data.MagneticItem_Free || Database::data.MagneticItem_Pay; }

void StartPanel::OnStart() {
  object().SetActive(true);
  TheController<GameManager>().OnPauseClick_NoPopUp(true);
}

void StartPanel::CloseStartPanel() {
  Database::data.EndFirstPlay = true;
  Database::SaveData();
  object().SetActive(false);
  if (!HoldsMagnet()) return SuggestionPanel_Mag->SetActive(true);
  BringHerIn(*Arrive);
}

void SuggestionPackage::ClosePanel() {
  Sounds().PlayButtonSound();
  if (!HoldsMagnet()) return SuggenstionPanel_Mag->SetActive(true);
  BringHerIn(*Arrive);
}

// Brings her in with or without a magnet, since refusing the offer must not hold up the run.
void SuggestionPackage::ClosePanel_Mag() {
  Sounds().PlayButtonSound();
  SuggenstionPanel_Mag->SetActive(false);
  BringHerIn(*Arrive);
}

}  // namespace sb
