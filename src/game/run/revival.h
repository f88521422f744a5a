// Coming back from death, for the price of an ad.
#pragma once

#include "platform/ui/graphics.h"

namespace sb {

class AdmobAdManager;

// The die panel's offers: the revival, and the run's souls, gold and gems once more, one after the other.
class RevivalButton final : public Component {
 public:
  Ref<AdmobAdManager> ADM;
  Ref<Object> DiePanel, Revival;
  Ref<Object> Button_GetMoreGem, Button_GetMoreGold, Button_GetMoreSoul;
  Ref<Label> Button_GetMoreGem_CountText, Button_GetMoreGold_CountText, Button_GetMoreSoul_CountText;

  // Asks for the ad, whose reward is `DoRevival`.
  void RevivalSpendGold();
  void DoRevival();
  // Offers the run's gold, or its gems if there is no gold.
  void Check_Add_Gold();
  void Check_Add_Gem();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

// Two seconds that shield her, heal her, kill the ordinary enemies in its collider and end in a level-up
// panel.
class RevivalCtrl final : public Component {
 public:
  Template RevivalEffect_1, RevivalEffect_2;

 private:
  void OnEnable() override { Run(Revival()); }
  void OnContactStay(Object& other) override;

  Routine Revival();
  void StandUp();
  void Finish();

  bool clearenemy = false;
};

class RevivalCount_Text final : public Component {
  void OnEnable() override { object().Need<Label>().SetTerm("남은 회수 : 회"); }
};

}  // namespace sb
