// The level-up between two areas of a run, and the bonuses offered before the first.
#pragma once

#include "game/progression/card_slot.h"

namespace sb {

class AdmobAdManager;

// On the run controller: it keeps the cards that the run may draw, and opens and closes the two panels.
class CTRL_LevelupPanel final : public Component {
 public:
  CTRL_LevelupPanel();

  Ref<Object> LevelupPanel_obj, LevelupPanel_First;
  // The pool. A card that stands in it twice is twice as likely, and can fill two slots.
  Cards have_Rewards;
  // The current draw: three cards, unless the pool allows fewer.
  Cards Levelup_Choice;

  // Adds the cards of the spell with that word, whether or not the pool has them.
  void Add_UpgradeMagic(std::string_view magic);
  void Select_LevelUp();

  // Each pauses the run. The bonus panel leads on to the level-up panel.
  void Load_LevelPanel();
  void Load_AD_LevelPanel();
  void Close_LevelPanel();

 private:
  void OnCreate() override;
};

// The level-up panel: one card is free, each other costs an ad, and closing it starts the next area.
class ResetPanel_Levelup final : public Component {
 public:
  Ref<AdmobAdManager> ADM;
  CardSlots Rewards;
  Ref<Object> StartButton;
  // What the kill target's step grows by with every area.
  int addCount = 20;

  void ReSetReward();
  void ChooseReward(int slot) { Pick(slot, "free"); }
  void AD_ChooseReward(int slot) { Pick(slot, "ad"); }
  void ClosePanel();
  static void Levelup_DoReward(std::string_view rwd) { kLevelUpRules.Apply(rwd); }
  // What every way out of the panel does first: the final stage's next step, and the director on again with
  // a higher kill target.
  void StartNextArea() const;

 private:
  void OnEnable() override;
  void Pick(int slot, std::string_view method);
};

// The first-arrival panel: stronger magic balls, more hit points and more gold, each for an ad.
class ResetPanel_Levelup_First final : public Component {
 public:
  CardSlots Rewards;

  void ReSetReward();
  void ChooseReward(int slot);
  void ClosePanel();
  static void Levelup_DoReward(std::string_view rwd) { kBonusRules.Apply(rwd); }

 private:
  void OnEnable() override;
  void Grant(int slot);
};

// What the card panels do to the run as they open and close. The second says whether it lifted the pause.
void PauseForPanel();
bool ResumeAfterPanel();

}  // namespace sb
