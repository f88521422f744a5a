/*
 * Builds the panels on which a player picks cards during a run, and ties them to the components
 * that run them. AddCards puts the ad manager on the run controller first, because the builders
 * bind handlers to it and the scroll builder reads its Warning. Each card builder fills its
 * panel's reward slots through AddCard, then adds the taps and ad offers, whose numbers follow the
 * slots. The finished panels go back into the ad manager, and the level-up controller takes its
 * objects from there.
 */
#include "scenes/stage/cards.h"

#include "game/ads/run_ad_manager.h"
#include "game/progression/level_up.h"
#include "game/progression/scroll.h"
#include "platform/services/services.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/card_widgets.h"

namespace sb {
namespace {

using namespace kit;

// The advice changes once the free card is gone, which is when the way on appears.
void ChangeHintWith(Label& hint, Object& wayOn, std::string term) {
  // The text comes from a callback, not a fixed term, so it can follow the button's own active
  // flag without the panel having to tell the label. The term is moved into the callback because
  // the parameter ends with this call.
  hint.SetSource([button = Ref(wayOn), term = std::move(term)] {
    return Translate(button->activeSelf() ? term : "LevelUpPick");
  });
}

ResetPanel_Levelup& AddLevelUpPanel(AdmobAdManager& ads) {
  const Dialog dialog = Overlay("LevelupPanel");
  SoundOnEnable(dialog.root, "level_up");
  auto& panel = dialog.root.Add<ResetPanel_Levelup>();
  panel.ADM = ads;
  Label& hint = AddBanner(dialog.window, "LevelUpTitle", "LevelUpPick", kBloom);
  // The slot goes up only in the last call of the body, so the card's place, its tap and its ad
  // offer share one number. The second card, for example, gets ChooseReward(1) and
  // ShowRewardAd_RL_GetMoreSkill(1). A call added after the increment would see the next card's
  // number.
  for (int slot = 0; CardSlot & card : panel.Rewards) {
    card = AddCard(dialog.window, slot);
    MakeTappable(card, Numbered<&ResetPanel_Levelup::ChooseReward>(panel, slot));
    AddAdOffer(card, Numbered<&AdmobAdManager::ShowRewardAd_RL_GetMoreSkill>(ads, slot++));
  }
  panel.StartButton =
      AddBottomButton(dialog.window, "Continue", Call<&ResetPanel_Levelup::ClosePanel>(panel));
  // Must follow the assignment of StartButton, which is dereferenced here.
  ChangeHintWith(hint, *panel.StartButton, "CardsMoreForAds");
  return panel;
}

// Swaps the texts of a finished card for fixed gold terms. The amount is given as a callback that
// looks the GameManager up when it runs, so it reads the Coin_AD_Buff of that moment and holds no
// reference to this panel.
void ShowGoldBonus(const CardSlot& card) {
  ShowGold(card);
  card.title->SetTerm("BonusGoldTitle");
  card.effect->SetTerm("BonusGoldEffect");
  card.note->SetTerm("BonusGoldNow");
  services().text->SetParameter("Run.GoldBonus",
                                [] { return Trimmed(TheController<GameManager>().Coin_AD_Buff); });
}

// Unlike the level-up cards, these get no tap handler: the ad offer is the one control put on them
// here.
ResetPanel_Levelup_First& AddBonusPanel(AdmobAdManager& ads) {
  const Dialog dialog = Overlay("LevelupPanel_First");
  SoundOnEnable(dialog.root, "pop_up");
  auto& panel = dialog.root.Add<ResetPanel_Levelup_First>();
  AddBanner(dialog.window, "BonusTitle", "BonusHint", kAd);
  for (int slot = 0; CardSlot & card : panel.Rewards) {
    card = AddCard(dialog.window, slot);
    AddAdOffer(card, Numbered<&AdmobAdManager::ShowRewardAd_GetMoreSkill>(ads, slot++));
  }
  // Comes after the loop, since AddCard assigns the whole slot and would replace a card changed
  // earlier.
  ShowGoldBonus(panel.Rewards.back());
  AddBottomButton(dialog.window, "Continue", Call<&ResetPanel_Levelup_First::ClosePanel>(panel));
  return panel;
}

Object& AddChoicePage(Object& window, ResetPanel_ChoiceMagic& panel) {
  Object& page = Group(window, "ChoicePage");
  AddBanner(page, "ScrollTitle", "ScrollPick", kScrollGlow);
  for (int slot = 0; CardSlot & card : panel.Rewards) {
    card = AddCard(page, slot, CardText::Description);
    MakeTappable(card, Numbered<&ResetPanel_ChoiceMagic::ChooseReward>(panel, slot++));
  }
  ShowGold(panel.Rewards.back());
  // The cover is invisible but takes touches, so while it is active the cards under it cannot be
  // tapped. It is added after the cards so that it lies over them, and the panel gets it as
  // Protect to switch.
  Image& cover = Panel(page, Fill(), kInk.WithAlpha(0));
  cover.blocksTouch = true;
  panel.Protect = cover.object();
  return page;
}

Object& AddUpgradePage(Object& window, ResetPanel_ChoiceMagic& panel) {
  Object& page = Group(window, "UpgradePage");
  Label& hint = AddBanner(page, "ScrollUpgradeTitle", "LevelUpPick", kScrollGlow);
  for (int slot = 0; CardSlot & card : panel.Add_Rewards) {
    // Both scroll pages report to the same ChooseReward, so this page's numbers start at
    // kFirstUpgrade to stay apart from the other's. The second card here is kFirstUpgrade + 1. It
    // is worked out before the slot goes up in the next statement.
    const int number = ResetPanel_ChoiceMagic::kFirstUpgrade + slot;
    card = AddCard(page, slot++);
    MakeTappable(card, Numbered<&ResetPanel_ChoiceMagic::ChooseReward>(panel, number));
    // The ad offer calls the panel with the same number as the tap, where the level-up panel sends
    // its offers to the ad manager.
    AddAdOffer(card, Numbered<&ResetPanel_ChoiceMagic::ChooseReward>(panel, number));
    card.AD_Reward->name = "AD_Reward_" + std::to_string(number);
  }
  panel.ContinueButton = AddBottomButton(page, "Continue", Call<&ResetPanel_ChoiceMagic::ClosePanel>(panel));
  ChangeHintWith(hint, *panel.ContinueButton, "ScrollMoreForAds");
  return page;
}

// One component serves both pages, which share the dialog's window. The controller receives the
// root and each page separately, so it can show either one.
ResetPanel_ChoiceMagic& AddScrollPanel(CTRL_ChoiceMagicPanel& scrolls, AdmobAdManager& ads) {
  const Dialog dialog = Overlay("ChoiceMagicPanel");
  auto& panel = dialog.root.Add<ResetPanel_ChoiceMagic>();
  panel.ADM = ads;
  panel.Warning = ads.Warning;
  scrolls.ChoiceMagic_Panel = dialog.root;
  scrolls.ChoiceNormalMagic_Panel = AddChoicePage(dialog.window, panel);
  scrolls.ChoiceAddMagic_Panel = AddUpgradePage(dialog.window, panel);
  return panel;
}

Object& AddAdsBreak() {
  const Dialog dialog = Popup("ADBreakPanel", "AdBreakTitle", {820, 680});
  Glow(dialog.body, Pin(anchor::kTop, {0, -60}, {420, 420}), kAd.WithAlpha(0.6f));
  Icon(dialog.body, Pin(anchor::kTop, {0, 30}, {240, 240}), "ad").object().Add<Pulse>();
  Term(dialog.body, Bottom(10, 160, 20), "AdBreakInfo");
  return dialog.root;
}

}  // namespace

void AddCards(const Stage& stage) {
  auto& ads = stage.controller.Add<AdmobAdManager>();
  // Has to be set before AddScrollPanel, which reads it for the scroll panel.
  ads.Warning = Notice("Warning");
  ads.ADBreakPanel = AddAdsBreak();
  ads.RL = AddLevelUpPanel(ads);
  ads.RLF = AddBonusPanel(ads);
  ads.RC = AddScrollPanel(stage.controller.Add<CTRL_ChoiceMagicPanel>(), ads);

  auto& levelUp = stage.controller.Add<CTRL_LevelupPanel>();
  levelUp.LevelupPanel_obj = ads.RL->object();
  levelUp.LevelupPanel_First = ads.RLF->object();
}

}  // namespace sb
