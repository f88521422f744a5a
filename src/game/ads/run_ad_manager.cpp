/*
 * Handles the ads of a run. Rewarded ads pass a grant callback to the base class, and the grants
 * for souls, gold and gems pay the run's take once more. The magnet ad can also hold the run while
 * it is on screen, with `holdsRun_` remembering that the pause is its own. The ads break goes
 * round in a circle: a routine waits until a break is due, pauses the run and shows a notice, then
 * the interstitial follows, and EndAdsBreak lifts the pause and starts the wait again.
 */
#include "game/ads/run_ad_manager.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/progression/field_drops.h"
#include "game/progression/level_up.h"
#include "game/progression/scroll.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "game/run/revival.h"
#include "game/sdk_bridge/qv_app.h"
#include "game/shop/currencies.h"
#include "platform/services/services.h"

namespace sb {
namespace {

// Five watched ads already give the longest grant of NextAdMagnetMinutes.
constexpr int kMostMagnetAds = 5;
constexpr float kBreakNoticeSeconds = 2;

CTRL_Item& GM_Item() { return TheController<CTRL_Item>(); }

// A break cannot pause a dying player, and its end would lift the pause that a revival ends in.
bool BreakIsDue() {
  return Database::InterstitialDue() && Database::Interstitial.placedAtAdsBreak() &&
         !TheController<GameManager>().isPause && !PlayerIsDead() && !ThePlayer<PlayerCtrl>().RevivalMode;
}

}  // namespace

void AdmobAdManager::OnEnable() {
  AdManager::OnEnable();
  if (AD_text2) AD_text2->SetTerm(NextAdMagnetTerm());
  // These events are not tied to one kind of ad. The handlers tell by `AD_Type` and `holdsRun_`
  // whether to act.
  WhileEnabled(QVApp::Instance().onDidShowAd, [this] { HoldRunForMagnetAd(); });
  WhileEnabled(QVApp::Instance().onDidHideAd, [this] { ReleaseRun(); });
}

// The delay before the grant is counted in real time, because game time does not move while the
// run is paused.
void AdmobAdManager::Offer(ShowADType purpose, std::function<void()> grant, bool buttonSound) {
  ShowRewardAd({purpose, std::move(grant), RealSeconds(RewardedAd::kRewardDelay), buttonSound});
}

void AdmobAdManager::ShowRewardAd_GetMoreSoul() {
  Offer(ShowADType::reward_more_soul, [this] {
    Sounds().EnemySoul->Play();
    // The exchange empties the take as it is paid: 120 souls are granted once, and a repeated
    // grant would find 0.
    kSouls.Grant(std::exchange(GM_Item().GetSoul, 0), "getmoresoul");
    Warning->ShowTerm("GetSoul");
    Database::SaveData();
    RB->Button_GetMoreSoul->SetActive(false);
    // The offers follow one another: souls lead on to the check for gold, gold to the one for
    // gems, and gems to none.
    RB->Check_Add_Gold();
  });
}

void AdmobAdManager::ShowRewardAd_GetMoreGold() {
  Offer(ShowADType::reward_more_coins, [this] {
    Sounds().Coin2Sound->Play();
    kCoins.Grant(std::exchange(GM_Item().GetGold, 0), "getmoregold");
    Warning->ShowTerm("GetGold");
    RB->Button_GetMoreGold->SetActive(false);
    RB->Check_Add_Gem();
    Database::SaveData();
  });
}

void AdmobAdManager::ShowRewardAd_GetMoreGem() {
  Offer(ShowADType::reward_more_gems, [this] {
    Sounds().GemSound->Play();
    const double take = std::exchange(GM_Item().GetGem, 0);
    // The colour follows the stage of the scene being played, and without one nothing is credited.
    if (const GemColour* gems = GemsOfStage(SceneStage())) gems->Grant(take, "getmoregem");
    Warning->ShowTerm("GetGem");
    Database::SaveData();
    RB->Button_GetMoreGem->SetActive(false);
  });
}

void AdmobAdManager::ShowRewardAd_Revival() {
  const auto revive = [this] { RB->DoRevival(); };
  Offer(ShowADType::reward_revive, revive, /*buttonSound=*/false);
}

void AdmobAdManager::ShowRewardAd_GetMoreSkill(int slot) {
  Offer(ShowADType::reward_bonus_upgrade, [this, slot] {
    Sounds().GemSound->Play();
    RLF->ChooseReward(slot);
    Database::SaveData();
    // Slots count from 0 but are reported from 1, so slot 0 is sent as type 1.
    Report("gt_bouns_upgrade",
           {{"play_chapter", Database::data.Stage}, {"type", slot + 1}, {"eventId", "gt_bouns_upgrade"}});
  });
}

void AdmobAdManager::ShowRewardAd_RL_GetMoreSkill(int slot) {
  Offer(ShowADType::reward_start_extra_upgrade, [this, slot] {
    Sounds().GemSound->Play();
    RL->AD_ChooseReward(slot);
    Database::SaveData();
  });
}

void AdmobAdManager::ShowRewardAd_Reward(int card) {
  const auto apply = [this, card] { RC->DeReward(card); };
  Offer(ShowADType::reward_scroll_upgrade, apply, /*buttonSound=*/false);
}

void AdmobAdManager::ShowRewardAd_Magnet() {
  if (Database::data.MagneticItem_Pay) return;
  // ReleaseRun may also be called by the hide event. Whichever comes second finds `holdsRun_`
  // cleared and does nothing.
  const auto goOn = [this] {
    ReleaseRun();
    // On a phone the ad has sent the game to the background, and so to the pause panel.
    GameManager& GM = TheController<GameManager>();
    if (GM.popupPause && !PlayerIsDead()) GM.OnPauseClick();
  };
  // Offered at the start, while the run stands still, it must not wait for the clock to move.
  const float delay = RewardedAd::kRewardDelay;
  ShowRewardAd({.purpose = ShowADType::reward_magnetcharge,
                .grant = [this] { Reward_Magnet(); },
                .wait = Time::scale == 0 ? RealSeconds(delay) : Seconds(delay),
                .onCompleted = goOn});
}

void AdmobAdManager::Reward_Magnet() {
  // Taken before the counter goes up, so the grant matches the length on the label.
  const int minutes = NextAdMagnetMinutes();
  if (Database::data.MagneticItem_WatchAD_Count < kMostMagnetAds) Database::MagneticItem_WatchAD_Count.Add(1);
  GrantMagnet(minutes, "ad_magnet");
  if (AD_text2) AD_text2->SetTerm(NextAdMagnetTerm());
  Sounds().PlayButtonSound();
  FM->StartTimer();
  Database::SaveData();
}

// This is the one ad asked for in mid-fight, and nobody should die behind it.
void AdmobAdManager::HoldRunForMagnetAd() {
  // A run that is already paused is not held, so ReleaseRun will not lift a pause that something
  // else began.
  if (AD_Type != ShowADType::reward_magnetcharge || TheController<GameManager>().isPause) return;
  holdsRun_ = true;
  PauseForPanel();
}

void AdmobAdManager::ReleaseRun() {
  // The flag is cleared even when a panel holds the pause. From then on lifting it is up to that
  // panel.
  if (!std::exchange(holdsRun_, false) || PanelHoldsThePause()) return;
  TheController<GameManager>().OnPauseClick_NoPopUp(false);
}

// A result of true means only that the ad was asked for; `onClosed` runs later, from the callback.
bool AdmobAdManager::ShowInterstitial(std::function<void()> onClosed) {
  if (!QVApp::Instance().IsInterstitialAdAvailable()) {
    LogInfo("전면광고가 성공적으로 로드되지 않았습니다!!");
    return false;
  }
  LogInfo("전면광고가 성공적으로 로드되었습니다! 재생 시작");
  // The callback may outlive this object, for instance if the scene changes. The interstitial is
  // rearmed in either case, but `onClosed` may point into the manager, so it runs only while
  // `self` still holds.
  QVApp::Instance().ShowInterstitialAd([self = Ref(this), onClosed = std::move(onClosed)](auto...) {
    LogInfo("전면광고가 완성되었습니다! 리워드 결과: true");
    Database::RearmInterstitial();
    if (!self) return;
    onClosed();
    self->ReportShowEnd("success");
  });
  return true;
}

void AdmobAdManager::AwaitAdsBreak() {
  // Stopping the old wait first keeps two routines from opening a break each.
  adsBreak_.Stop();
  if (Database::Interstitial.placedAtAdsBreak()) adsBreak_ = Run(InterstitialAD_Timer());
}

Routine AdmobAdManager::InterstitialAD_Timer() {
  // Waiting first lets a new scene put up its start panel, and a break that has just ended give way to play.
  do {
    co_await RealSeconds(1);
  } while (!BreakIsDue());
  PauseForPanel();
  ADBreakPanel->SetActive(true);
  // The routine ends after setting this up. The notice stands for two real seconds, as the run is
  // paused, and EndAdsBreak begins the next wait.
  After(RealSeconds(kBreakNoticeSeconds), [this] {
    AD_Type = ShowADType::inter_end_adsbreak;
    ShowRewardAd_InterstitialAD();
  });
}

void AdmobAdManager::ShowRewardAd_InterstitialAD() {
  // With ads removed the break closes at once, without a click report or a new cool-down.
  if (Database::data.Interstitial_RemoveAD) return EndAdsBreak();
  Sounds().PlayButtonSound();
  ReportButtonClick();
  // On true the ad's callback ends the break, so returning here keeps it from ending twice.
  if (ShowInterstitial([this] { EndAdsBreak(); })) return;
  ShowNoFill();
  // Without a new cool-down the break could fall due again a second later, with still no ad to
  // show.
  Database::RestartInterstitialCooldown();
  EndAdsBreak();
}

void AdmobAdManager::EndAdsBreak() {
  // Read before the panel is hidden: the pause is lifted only if the break's notice was still up.
  const bool shown = ADBreakPanel->activeSelf();
  ADBreakPanel->SetActive(false);
  if (shown) TheController<GameManager>().OnPauseClick_NoPopUp(false);
  AwaitAdsBreak();
}

void MoreButton::ShowTake(double take) {
  // Hides the whole button, not just its number, when there is nothing to pay again.
  if (take <= 0) return object().SetActive(false);
  CountText->SetText(N0(take));
}

void MoreSouldButton::OnEnable() { ShowTake(GM_Item().GetSoul); }
void MoreGoldButton::OnEnable() { ShowTake(GM_Item().GetGold); }

void MoreGemButton::OnEnable() {
  // A stage without a gem colour keeps the icon already set.
  if (const GemColour* gems = GemsOfStage(SceneStage())) Icon->icon = gems->icon;
  ShowTake(GM_Item().GetGem);
}

}  // namespace sb
