// The tabs of the upgrade screen. Each shows one of its panels: the lock, the spell for sale, or the
// upgrades.
#pragma once

#include "game/upgrades/upgrades.h"
#include "platform/world/object.h"

namespace sb {

// On the same object as its toggle.
class ToggleSelect final : public Component {
 public:
  explicit ToggleSelect(const UpgradeTab& tab) : tab_(tab) {}

  Ref<Object> Focus_Top, UpgradePanel;
  // Shared by all tabs.
  Ref<Object> TitleBar, Background;
  // Only for a spell that must be bought, and for one that waits for a stage.
  Ref<Object> PurchasePanel;
  Ref<Object> LockPanel, LockBottom;

  void SelectToggle(bool on);

 private:
  void OnUpdate() override;

  const UpgradeTab& tab_;
};
using ToggleSelect_Lock = ToggleSelect;

class CloseUpgrade final : public Component {
 public:
  std::vector<Ref<ToggleSelect>> BottomTap;

  // The toggles keep their state.
  void CloseMagicPanel();
};

}  // namespace sb
