/*
 * Builds a stage on which the level-up and scroll cards are first marked with toggles and then
 * confirmed with a button. Each of the three card panels gets a chooser component: the toggles
 * report slot and state to its ChooseReward, and the button calls its closing method. The stage
 * has to be built first, because the panels are reached through components on its controller. A
 * supply of scrolls keeps the scroll panels in use.
 */
#include <fmt/core.h>

#include "game/ads/run_ad_manager.h"
#include "game/core/database.h"
#include "game/progression/choice_buttons.h"
#include "game/progression/level_up.h"
#include "game/progression/scroll.h"
#include "scenes/debug/scroll_lab.h"
#include "scenes/kit/dialogs.h"
#include "scenes/stage/card_widgets.h"
#include "scenes/stage/cards.h"

namespace sb {
namespace {

using namespace kit;

// A toggle over the whole card, in front of its button, named like "RewardButton::ChooseReward_0"; the card's
// frame shows while it is on.
template <auto Method, class T>
Toggle& ToggleOver(const CardSlot& card, T& chooser, int slot, const std::shared_ptr<Toggle::Group>& group,
                   std::string_view name) {
  Toggle& toggle = Group(*card.object, "Choice").Add<Toggle>();
  toggle.names = {fmt::format("{}_{}", name, slot)};
  toggle.mark = card.Highlight;
  toggle.Join(group);
  // Method is a template argument, so one template serves three unrelated chooser classes. The
  // slot is captured by value because the caller's loop variable moves on.
  toggle.onChanged.Bind([target = Ref(chooser), slot](bool on) { ((*target).*Method)(slot, on); });
  return toggle;
}

// Card, toggle and reported slot share one index from 0: the third card fills Rewards[2] and calls
// ChooseReward(2, on). The chooser's Rewards needs room for as many toggles as there are cards.
template <auto Method, class T>
void TogglesOver(const CardSlots& cards, T& chooser, std::string_view name) {
  const auto group = std::make_shared<Toggle::Group>();
  for (int slot = 0; slot < std::ssize(cards); ++slot) {
    chooser.Rewards[slot] = ToggleOver<Method>(cards[slot], chooser, slot, group, name);
  }
}

void ConfirmOnLevelUp(ResetPanel_Levelup& panel, Fadeout_Text& warning) {
  auto& confirm = panel.object().Add<RewardButton>();
  confirm.Warning = warning;
  TogglesOver<&RewardButton::ChooseReward>(panel.Rewards, confirm, "RewardButton::ChooseReward");
  AddBottomButton(*panel.StartButton->parent(), "CardsConfirm",
                  Call<&RewardButton::CloseLevelupPanel>(confirm));
}

// The upgrade chooser is made before the spell chooser, which keeps a reference to it. Each sits
// on the panel whose cards it handles, so the two have separate toggle groups and confirm buttons.
void ConfirmOnScroll(ResetPanel_ChoiceMagic& panel, CTRL_ChoiceMagicPanel& scrolls, Fadeout_Text& warning) {
  auto& upgrades = scrolls.ChoiceAddMagic_Panel->Add<AddMagicButton>();
  upgrades.Warning = warning;
  upgrades.slots = panel.Add_Rewards;
  TogglesOver<&AddMagicButton::ChooseReward>(panel.Add_Rewards, upgrades, "AddMagicButton::ChooseReward");
  AddBottomButton(*scrolls.ChoiceAddMagic_Panel, "CardsConfirm",
                  Call<&AddMagicButton::CloseLevelupPanel>(upgrades));

  auto& choices = scrolls.ChoiceNormalMagic_Panel->Add<ChoiceMagicButton>();
  choices.Warning = warning;
  choices.upgrades = upgrades;
  TogglesOver<&ChoiceMagicButton::ChooseReward>(panel.Rewards, choices, "ChoiceMagicButton::ChooseReward");
  AddBottomButton(*scrolls.ChoiceNormalMagic_Panel, "CardsConfirm",
                  Call<&ChoiceMagicButton::CloseChoiceMagicPanel>(choices));
}

}  // namespace

void BuildCardDemo() {
  // The saved stage may lie outside the four that are used here: 0 becomes 1 and 7 becomes 4.
  const int number = std::clamp(Database::data.Stage, 1, 4);
  const Stage stage = BuildStage(number);
  // The director knows its stage by the scene's name, which this one lacks.
  stage.director.Stage_Setting(number);
  const AdmobAdManager& ads = stage.controller.Need<AdmobAdManager>();
  auto& scrolls = stage.controller.Need<CTRL_ChoiceMagicPanel>();
  // The buttons know neither the light cleave nor the blood smash, so this stage's scrolls leave them out.
  std::erase_if(scrolls.Magic,
                [](Spell spell) { return spell == Spell::LightCleave || spell == Spell::BloodSmash; });
  // One notice is shared by the three choosers.
  Fadeout_Text& warning = Notice("CardDemoWarning", "CardsPickOne");
  // RL and RC are dereferenced here, so both panels must exist by the time BuildStage returns.
  ConfirmOnLevelUp(*ads.RL, warning);
  ConfirmOnScroll(*ads.RC, scrolls, warning);
  AddScrollSupply(stage);
}

}  // namespace sb
