#pragma once

#include "game/core/notices.h"
#include "game/upgrades/upgrades.h"

namespace sb {

// Undoes all upgrades of one spell, after asking, and pays back half of the gold they cost. The spell stays
// owned.
class MagicReset final : public Component {
 public:
  Ref<Object> Warning_Panel;
  Ref<Label> TargetText, ReturnGoldText;
  Ref<Fadeout_Text> Warning;

  static double Refund(const UpgradeTab& spell);

  void Choose(const UpgradeTab& spell);
  void YesButton();
  void NoButton();

 private:
  const UpgradeTab* Target = nullptr;
};

}  // namespace sb
