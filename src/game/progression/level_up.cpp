/*
 * Runs the two card panels, the ad bonuses and then the level-up, with the run paused behind them.
 * `Load_LevelPanel` draws from the pool and switches the panel off and on, which clears its slots
 * before `ReSetReward` fills them. A pick applies its card, offers the rest for ads and brings up
 * the start button. Closing prepares the next area first, then shows an interstitial if one is
 * due, and lifts the pause last.
 */
#include "game/progression/level_up.h"

#include "game/ads/run_ad_manager.h"
#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/director.h"
#include "game/pools/pool.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"

namespace sb {
namespace {

constexpr std::string_view kBonusCards[] = {"MagicBall_Damage", "MaxHp"};
constexpr float kBonusGold = 1.2f;
constexpr float kBonusDelay = 0.2f;

// Only the basic cards and the stone shield's have limits at a level-up.
bool CanBeDrawn(const Card& card) {
  // While the shield's caster is off, its cards count as any other spell's and their limits are
  // not asked.
  const bool shield = card.suit.spell == Spell::StoneShield && CasterOf(Spell::StoneShield)->enabled();
  return (card.suit.spell && !shield) || !card.AtLimit();
}

void Append(Cards& pool, const Cards& more) { pool.insert(pool.end(), more.begin(), more.end()); }

}  // namespace

void PauseForPanel() {
  GameManager& GM = TheController<GameManager>();
  // The bonus panel opens the level-up panel without resuming in between, so the second call can
  // find the run already paused.
  if (!GM.isPause) GM.OnPauseClick_NoPopUp(true);
}

bool ResumeAfterPanel() {
  // Granted even if the run turns out not to be paused.
  ThePlayer<PlayerCtrl>().Invin = true;
  ObjectPool_InvinEffect::Getobject();
  GameManager& GM = TheController<GameManager>();
  if (!GM.isPause) return false;
  GM.OnPauseClick_NoPopUp(false);
  // Read back rather than assumed, so that the caller hears true only if the pause has really
  // gone.
  return !GM.isPause;
}

CTRL_LevelupPanel::CTRL_LevelupPanel() : have_Rewards(CardsOf(std::nullopt)) {
  Append(have_Rewards, CardsOf(Spell::MagicBall));
}

void CTRL_LevelupPanel::OnCreate() { RegisterCardValues(); }

void CTRL_LevelupPanel::Add_UpgradeMagic(std::string_view magic) {
  for (const SpellInfo& info : kSpells) {
    // The constructor has already put the magic ball's cards in the pool, and a second set would
    // double their odds. Any other spell does gain another set with each call.
    if (info.word == magic && info.spell != Spell::MagicBall) Append(have_Rewards, CardsOf(info.spell));
  }
}

void CTRL_LevelupPanel::Select_LevelUp() { Levelup_Choice = DrawCards(have_Rewards, CanBeDrawn); }

void CTRL_LevelupPanel::Load_LevelPanel() {
  TheController<GameManager>().OpenWhenFree(*LevelupPanel_obj, [this] {
    PauseForPanel();
    Select_LevelUp();
    // A level-up that comes while one is open starts it afresh.
    LevelupPanel_obj->SetActive(false);
    LevelupPanel_obj->SetActive(true);
    // Has to follow the switching on, because `OnEnable` resets the slots and hides the start
    // button.
    LevelupPanel_obj->Need<ResetPanel_Levelup>().ReSetReward();
  });
}

void CTRL_LevelupPanel::Load_AD_LevelPanel() {
  TheController<GameManager>().OpenWhenFree(*LevelupPanel_First, [this] {
    PauseForPanel();
    LevelupPanel_First->SetActive(true);
  });
}

void CTRL_LevelupPanel::Close_LevelPanel() {
  LevelupPanel_obj->SetActive(false);
  GameManager& GM = TheController<GameManager>();
  // Asked before `ResumeAfterPanel`, which clears the flag.
  if (GM.isPause) GM.RestartEnemiesWithTheRun();
  ResumeAfterPanel();
}

void ResetPanel_Levelup::OnEnable() {
  for (const CardSlot& slot : Rewards) slot.Reset();
  StartButton->SetActive(false);
  // Ends what `ResetNextStageChoice::OnEnable` began by setting it.
  TheController<GameManager>().MoveStage = false;
}

void ResetPanel_Levelup::ReSetReward() {
  const Cards& drawn = TheController<CTRL_LevelupPanel>().Levelup_Choice;
  ShowCards(Rewards, drawn, kLevelUpRules);
  // With no card to pick, `Pick` would never bring the button up.
  if (drawn.empty()) StartButton->SetActive(true);
}

void ResetPanel_Levelup::Pick(int slot, std::string_view method) {
  const std::string_view card = TheController<CTRL_LevelupPanel>().Levelup_Choice.at(slot)->name;
  Report("gt_start_upgrade", {{"play_chapter", Database::data.Stage},
                              {"upgradeitem_id", card},
                              {"upgrade_method", method},
                              {"eventId", "gt_start_upgrade"}});
  Sounds().PlayButtonSound();
  Levelup_DoReward(card);
  Rewards[slot].MarkGranted();
  OfferTheRestForAds(Rewards);
  After(NextFrame(), [this] { StartButton->SetActive(true); });
}

void ResetPanel_Levelup::ClosePanel() {
  // Done before any ad, so the next area is prepared whichever way the panel closes.
  StartNextArea();
  const auto close = [] { TheController<CTRL_LevelupPanel>().Close_LevelPanel(); };
  if (Database::InterstitialDue() && Database::Interstitial.placedAtLevelUp()) {
    Sounds().PlayButtonSound();
    ADM->AD_Type = ShowADType::inter_end_startupgrade;
    // The ad is handed `close` to run itself. If it does not take it, the call below closes the
    // panel instead.
    if (ADM->ShowInterstitial(close)) return;
  }
  close();
}

void ResetPanel_Levelup::StartNextArea() const {
  RespawnEnemy& director = TheController<RespawnEnemy>();
  if (SceneStage() == kFinalStage) director.StartNextStep();
  // A director that is already on keeps its counts, so calling this twice raises the target once.
  if (director.enabled()) return;
  director.SetEnabled(true);
  // The step itself grows, and the target grows by the new step. With `addCount` at 20 and both
  // counts at 50, the next area gives a step of 70 and a target of 120, the one after 90 and 210.
  director.Start_StageEnemyCount += addCount;
  director.StageEnemyCount += director.Start_StageEnemyCount;
}

void ResetPanel_Levelup_First::OnEnable() {
  for (const CardSlot& slot : Rewards) {
    slot.Reset();
    slot.AD_Reward->SetActive(true);
  }
  ReSetReward();
}

void ResetPanel_Levelup_First::ReSetReward() {
  // Fills the first two slots only. The third is the gold bonus, which has no card.
  for (size_t i = 0; i < std::size(kBonusCards); ++i) Rewards[i].Show(FindCard(kBonusCards[i]), kBonusRules);
}

// The controller does the waiting, so that closing the panel meanwhile does not lose what the ad paid for.
void ResetPanel_Levelup_First::ChooseReward(int slot) {
  Rewards[slot].AD_Reward->SetActive(false);
  // In real time, since the run is paused behind the panel.
  TheController<CTRL_LevelupPanel>().After(RealSeconds(kBonusDelay), [this, slot] { Grant(slot); });
}

void ResetPanel_Levelup_First::Grant(int slot) {
  Sounds().PlayButtonSound();
  Rewards[slot].MarkGranted();
  if (slot < std::ssize(kBonusCards)) return Levelup_DoReward(kBonusCards[slot]);
  // Set, not multiplied, so a repeated grant still leaves the factor at 1.2.
  TheController<GameManager>().Coin_AD_Buff = kBonusGold;
}

void ResetPanel_Levelup_First::ClosePanel() {
  TheController<CTRL_LevelupPanel>().Load_LevelPanel();
  object().SetActive(false);
}

}  // namespace sb
