#include "game/progression/choice_buttons.h"

#include "game/core/effect_sounds.h"
#include "game/progression/level_up.h"
#include "game/progression/scroll.h"
#include "game/run/lookup.h"

namespace sb {
namespace {

bool& FlagOf(int slot, bool& first, bool& second, bool& third) {
  return slot == 0 ? first : slot == 1 ? second : third;
}

// The first toggle that is on.
std::optional<int> Chosen(bool first, bool second, bool third) {
  if (first) return 0;
  if (second) return 1;
  if (third) return 2;
  return std::nullopt;
}

void SwitchOff(const std::array<Ref<Toggle>, 3>& toggles) {
  for (const Ref<Toggle>& toggle : toggles) toggle->SetOn(false);
}

// Only the stone shield's two cards stop here.
bool AtShieldLimit(std::string_view name) {
  const Card* card = FindCard(name);
  return (name == "StoneShield_Cooltime" || name == "StoneShield_Duration") && card && card->AtLimit();
}

}  // namespace

void AddMagicButton::ChooseReward(int slot, bool isBool) {
  FlagOf(slot, Reward_0, Reward_1, Reward_2) = isBool;
}

void AddMagicButton::Show(Cards cards) {
  SwitchOff(Rewards);
  addmagic_list = std::move(cards);
  ShowCards(slots, addmagic_list, kConfirmedScrollRules);
}

void AddMagicButton::CloseLevelupPanel() {
  const std::optional<int> chosen = Chosen(Reward_0, Reward_1, Reward_2);
  const Card* card = chosen && *chosen < std::ssize(addmagic_list) ? addmagic_list[*chosen] : nullptr;
  if (!card || AtShieldLimit(card->name)) {
    Sounds().ErrorSound->Play();
    Warning->ShowTerm(card ? "이미 최대 레벨입니다." : "반드시 1개를 선택해 주세요.");
    return Sounds().PlayButtonSound();
  }
  Levelup_DoReward(card->name);
  TheController<CTRL_ChoiceMagicPanel>().Close_ChoiceMagicPanel();
  Sounds().PlayButtonSound();
}

void ChoiceMagicButton::OnEnable() { SwitchOff(Rewards); }

void ChoiceMagicButton::ChooseReward(int slot, bool isBool) {
  FlagOf(slot, Reward_0, Reward_1, Reward_2) = isBool;
}

void ChoiceMagicButton::CloseChoiceMagicPanel() {
  const std::optional<int> chosen = Chosen(Reward_0, Reward_1, Reward_2);
  if (!chosen) {
    Sounds().ErrorSound->Play();
    Warning->Show();
    return Sounds().PlayButtonSound();
  }
  Cards cards = TheController<CTRL_ChoiceMagicPanel>().ChoiceMagic(*chosen);
  SwitchOff(Rewards);
  if (!cards.empty()) upgrades->Show(std::move(cards));
  Sounds().PlayButtonSound();
}

void RewardButton::OnEnable() { SwitchOff(Rewards); }

void RewardButton::ChooseReward(int slot, bool isBool) {
  FlagOf(slot, Reward_0, Reward_1, Reward_2) = isBool;
}

// Closing goes the way the panel's own button goes, so that the next area starts.
void RewardButton::CloseLevelupPanel() {
  const std::optional<int> chosen = Chosen(Reward_0, Reward_1, Reward_2);
  const Cards& drawn = TheController<CTRL_LevelupPanel>().Levelup_Choice;
  if (!chosen || *chosen >= std::ssize(drawn)) {
    Sounds().ErrorSound->Play();
    return Warning->Show();
  }
  Levelup_DoReward(drawn[*chosen]->name);
  // Straight out, with no interstitial; the next area starts all the same, or the run would stand still.
  CTRL_LevelupPanel& levelUp = TheController<CTRL_LevelupPanel>();
  levelUp.LevelupPanel_obj->Need<ResetPanel_Levelup>().StartNextArea();
  levelUp.Close_LevelPanel();
  Sounds().PlayButtonSound();
}

}  // namespace sb
