// Toggle-and-confirm choosing on the spell-scroll and level-up panels, for the scenes that want it: a toggle
// picks a card, a confirm button takes it. No ad is asked for; every confirmed card is free, at the amounts
// of `kConfirmedScrollRules` and `kConfirmedLevelUpRules`.
#pragma once

#include <optional>

#include "game/core/notices.h"
#include "game/progression/card_slot.h"

namespace sb {

// The three toggles of a panel, each of which keeps its state in a flag, and the warning for a confirm with
// none on. They are all switched off whenever the panel opens.
class RewardToggles : public Component {
 public:
  std::array<Ref<Toggle>, 3> Rewards;
  Ref<Fadeout_Text> Warning;
  bool Reward_0 = false, Reward_1 = false, Reward_2 = false;

  void ChooseReward(int slot, bool isBool);

 protected:
  // The first toggle that is on.
  std::optional<int> Chosen() const;
  void SwitchOff() const;
  void OnEnable() override { SwitchOff(); }
};

// On the scroll's upgrade page.
class AddMagicButton final : public RewardToggles {
 public:
  CardSlots slots;
  Cards addmagic_list;

  // Switches the toggles off and shows these cards.
  void Show(Cards cards);
  void CloseLevelupPanel();
  static void Levelup_DoReward(std::string_view rwd) { kConfirmedScrollRules.Apply(rwd); }
};

// On the scroll's choice page: two spells and the gold. A spell she has turns the page to `upgrades`.
class ChoiceMagicButton final : public RewardToggles {
 public:
  Ref<AddMagicButton> upgrades;

  void CloseChoiceMagicPanel();
};

// On the level-up panel.
class RewardButton final : public RewardToggles {
 public:
  void CloseLevelupPanel();
  static void Levelup_DoReward(std::string_view rwd) { kConfirmedLevelUpRules.Apply(rwd); }
};

}  // namespace sb
