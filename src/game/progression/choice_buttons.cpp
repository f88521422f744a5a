/*
 * Handles the confirm buttons of the panels where a reward is first marked with a toggle. Each one
 * asks Chosen for the marked slot, and with none it plays the error sound, shows a warning and
 * leaves the panel open. Otherwise it applies the card, or takes the spell and passes its cards on
 * to the upgrade panel.
 */
#include "game/progression/choice_buttons.h"

#include "game/core/effect_sounds.h"
#include "game/progression/level_up.h"
#include "game/progression/scroll.h"
#include "game/run/lookup.h"

namespace sb {
namespace {

// Only the stone shield's two cards stop here.
bool AtShieldLimit(std::string_view name) {
  const Card* card = FindCard(name);
  return (name == "StoneShield_Cooltime" || name == "StoneShield_Duration") && card && card->AtLimit();
}

}  // namespace

void RewardToggles::ChooseReward(int slot, bool isBool) {
  (slot == 0 ? Reward_0 : slot == 1 ? Reward_1 : Reward_2) = isBool;
}

std::optional<int> RewardToggles::Chosen() const {
  // If several flags are set, the lowest slot wins.
  if (Reward_0) return 0;
  if (Reward_1) return 1;
  if (Reward_2) return 2;
  return std::nullopt;
}

void RewardToggles::SwitchOff() const {
  for (const Ref<Toggle>& toggle : Rewards) toggle->SetOn(false);
}

void AddMagicButton::Show(Cards cards) {
  SwitchOff();
  addmagic_list = std::move(cards);
  ShowCards(slots, addmagic_list, kConfirmedScrollRules);
}

void AddMagicButton::CloseLevelupPanel() {
  const std::optional<int> chosen = Chosen();
  // Fewer than three cards may have been dealt, so a slot past the end of the list counts as no
  // choice.
  const Card* card = chosen && *chosen < std::ssize(addmagic_list) ? addmagic_list[*chosen] : nullptr;
  if (!card || AtShieldLimit(card->name)) {
    Sounds().ErrorSound->Play();
    // An empty card means nothing usable was marked; otherwise the shield card is at its limit,
    // and the player can pick another.
    Warning->ShowTerm(card ? "이미 최대 레벨입니다." : "반드시 1개를 선택해 주세요.");
    return Sounds().PlayButtonSound();
  }
  Levelup_DoReward(card->name);
  TheController<CTRL_ChoiceMagicPanel>().Close_ChoiceMagicPanel();
  Sounds().PlayButtonSound();
}

void ChoiceMagicButton::CloseChoiceMagicPanel() {
  const std::optional<int> chosen = Chosen();
  if (!chosen) {
    Sounds().ErrorSound->Play();
    Warning->Show();
    return Sounds().PlayButtonSound();
  }
  // The spell is taken first, and its cards come back by value, so switching the toggles off can't
  // disturb them. An empty result opens no upgrade panel.
  Cards cards = TheController<CTRL_ChoiceMagicPanel>().ChoiceMagic(*chosen);
  SwitchOff();
  if (!cards.empty()) upgrades->Show(std::move(cards));
  Sounds().PlayButtonSound();
}

// Closing goes the way the panel's own button goes, so that the next area starts.
void RewardButton::CloseLevelupPanel() {
  const std::optional<int> chosen = Chosen();
  // This is a reference to the panel's own list, so the reward is applied before the panel is
  // closed.
  const Cards& drawn = TheController<CTRL_LevelupPanel>().Levelup_Choice;
  if (!chosen || *chosen >= std::ssize(drawn)) {
    Sounds().ErrorSound->Play();
    return Warning->Show();
  }
  Levelup_DoReward(drawn[*chosen]->name);
  // Straight out, with no interstitial; the next area starts all the same, or the run would stand still.
  CTRL_LevelupPanel& levelUp = TheController<CTRL_LevelupPanel>();
  // The area is started while the panel is still open, and only then is the panel closed.
  levelUp.LevelupPanel_obj->Need<ResetPanel_Levelup>().StartNextArea();
  levelUp.Close_LevelPanel();
  Sounds().PlayButtonSound();
}

}  // namespace sb
