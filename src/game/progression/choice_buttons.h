// Toggle-and-confirm choosing on the spell-scroll and level-up panels, for the scenes that want it: a toggle
// picks a card, a confirm button takes it. No ad is asked for; every confirmed card is free, at the amounts
// of `kConfirmedScrollRules` and `kConfirmedLevelUpRules`.
#pragma once

#include "game/core/notices.h"
#include "game/progression/card_slot.h"

namespace sb {

// On the scroll's upgrade page.
class AddMagicButton final : public Component {
 public:
  CardSlots slots;
  std::array<Ref<Toggle>, 3> Rewards;
  Ref<Fadeout_Text> Warning;
  Cards addmagic_list;
  bool Reward_0 = false, Reward_1 = false, Reward_2 = false;

  void ChooseReward(int slot, bool isBool);
  // Switches the toggles off and shows these cards.
  void Show(Cards cards);
  void CloseLevelupPanel();
  static void Levelup_DoReward(std::string_view rwd) { kConfirmedScrollRules.Apply(rwd); }
};

// On the scroll's choice page: two spells and the gold. A spell she has turns the page to `upgrades`.
class ChoiceMagicButton final : public Component {
 public:
  std::array<Ref<Toggle>, 3> Rewards;
  Ref<AddMagicButton> upgrades;
  Ref<Fadeout_Text> Warning;
  bool Reward_0 = false, Reward_1 = false, Reward_2 = false;

  void ChooseReward(int slot, bool isBool);
  void CloseChoiceMagicPanel();

 private:
  void OnEnable() override;
};

// On the level-up panel.
class RewardButton final : public Component {
 public:
  std::array<Ref<Toggle>, 3> Rewards;
  Ref<Fadeout_Text> Warning;
  bool Reward_0 = false, Reward_1 = false, Reward_2 = false;

  void ChooseReward(int slot, bool isBool);
  void CloseLevelupPanel();
  static void Levelup_DoReward(std::string_view rwd) { kConfirmedLevelUpRules.Apply(rwd); }

 private:
  void OnEnable() override;
};

}  // namespace sb
