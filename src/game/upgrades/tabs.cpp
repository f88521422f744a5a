#include "game/upgrades/tabs.h"

#include "game/core/effect_sounds.h"

namespace sb {

void ToggleSelect::SelectToggle(bool on) {
  Sounds().PlayButtonSound();
  for (Object* frame : {Focus_Top, TitleBar, Background}) frame->SetActive(on);
  const Object* shown = !tab_.StageReached() ? LockPanel : !tab_.Owned() ? PurchasePanel : UpgradePanel;
  for (Object* panel : {LockPanel, PurchasePanel, UpgradePanel}) {
    if (panel) panel->SetActive(on && panel == shown);
  }
  // The tabs that wait for a stage never report.
  if (UpgradePanel->activeSelf() && !LockPanel) ReportScreen("upgrade");
}

void ToggleSelect::OnUpdate() {
  if (LockBottom) LockBottom->SetActive(!tab_.StageReached());
}

// Goes by the highlight, since the tutorial opens tabs without their toggles.
void CloseUpgrade::CloseMagicPanel() {
  Sounds().PlayButtonSound();
  for (ToggleSelect* tab : BottomTap) {
    if (tab->Focus_Top->activeSelf()) tab->SelectToggle(false);
  }
}

}  // namespace sb
