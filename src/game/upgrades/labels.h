// The texts of an upgrade's row.
#pragma once

#include "game/upgrades/upgrades.h"
#include "platform/ui/graphics.h"

namespace sb {

struct RowLabels {
  Ref<Label> price, caption, level;
};

// Follows the upgrade's price, whoever writes it.
class UpgradeLabels final : public Component {
 public:
  UpgradeLabels(const Upgrade& upgrade, RowLabels labels) : upgrade_(upgrade), labels_(labels) {}

  // The red of a caption at its cap; a scene gives the one that reads on its rows.
  Color cappedCaption = kRed;

 private:
  void OnEnable() override;
  void Refresh();

  const Upgrade& upgrade_;
  RowLabels labels_;
};

// Its level is the title of the stage's king.
class DefendCurseLabels final : public Component {
 public:
  explicit DefendCurseLabels(RowLabels labels) : labels_(labels) {}

 private:
  void OnEnable() override;
  void OnUpdate() override;

  RowLabels labels_;
};

}  // namespace sb
