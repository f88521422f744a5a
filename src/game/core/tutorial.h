#pragma once

#include "game/upgrades/tabs.h"
#include "platform/ui/controls.h"

namespace sb {

// The tour of the home scene after the first run: a gem upgrade, a gold upgrade and the shop's gem page, with
// a gift for each upgrade. It begins again at every visit until its last step is done.
class TutorialManager final : public Component {
 public:
  // The overlays, in their order. The button of each calls the method in the same position below.
  Ref<Object> Tutorial_Gem_1, Tutorial_Gem_2, Tutorial_2_2, Tutorial_Gem_3, Tutorial_Gem_4;
  // Keeps touches from the scene between one overlay and the next.
  Ref<Object> Protect;
  Ref<Button> CloseShop, CloseEvent, ShopButton, Gem_Button;
  Ref<ToggleSelect> GemUpgrade, HPUpgrade;

  void Tutorial_2_go();
  void Tutorial_Gem_3_1_Go() { Run(C_Tutorial_Gem_3_1_Go()); }
  void Tutorial_Gem_3_2_Go() { Run(C_Tutorial_Gem_3_Go()); }
  void Tutorial_Gem_4_Go() { Run(C_Tutorial_Gem_4_Go()); }
  void Tutorial_Gem_4_GemButton();

 private:
  void OnEnable() override;
  Routine StartTutorial_Gem();
  Routine C_Tutorial_Gem_3_1_Go();
  Routine C_Tutorial_Gem_3_Go();
  Routine C_Tutorial_Gem_4_Go();
};

}  // namespace sb
