// The ads of a run: its rewarded ads, and the break that interrupts it when the policy says so.
#pragma once

#include "game/ads/ad_manager.h"
#include "game/ads/magnet.h"

namespace sb {

class CTRL_Item;
class ResetPanel_ChoiceMagic;
class ResetPanel_Levelup;
class ResetPanel_Levelup_First;
class RevivalButton;

// On the run controller. It waits in real time, since most of its ads are asked for while the run is paused.
class AdmobAdManager final : public AdManager {
 public:
  Ref<ResetPanel_Levelup_First> RLF;
  Ref<ResetPanel_Levelup> RL;
  Ref<ResetPanel_ChoiceMagic> RC;
  Ref<RevivalButton> RB;
  Ref<FreeMagnetic> FM;
  // The length of the next magnet grant.
  Ref<Label> AD_text2;
  Ref<Object> ADBreakPanel;

  // The run's take of a currency once more.
  void ShowRewardAd_GetMoreSoul();
  void ShowRewardAd_GetMoreGold();
  void ShowRewardAd_GetMoreGem();
  void ShowRewardAd_Revival();
  void ShowRewardAd_Magnet();
  // A first-arrival bonus, a further level-up card, and a further card of a scroll (3 to 5).
  void ShowRewardAd_GetMoreSkill(int slot);
  void ShowRewardAd_RL_GetMoreSkill(int slot);
  void ShowRewardAd_Reward(int card);

  // Under the current `AD_Type`. False, and `onClosed` never runs, if there is none to be had.
  bool ShowInterstitial(std::function<void()> onClosed);
  // The one of the ads break.
  void ShowRewardAd_InterstitialAD();

 private:
  void OnEnable() override;
  void OnStart() override { AwaitAdsBreak(); }

  void Offer(ShowADType purpose, std::function<void()> grant, bool buttonSound = true);
  void Reward_Magnet();
  void HoldRunForMagnetAd();
  void ReleaseRun();
  void AwaitAdsBreak();
  Routine InterstitialAD_Timer();
  void EndAdsBreak();

  bool holdsRun_ = false;
  RoutineHandle adsBreak_;
};

// A button of the die panel that shows the run's take of a currency, and hides itself if there is none.
class MoreButton : public Component {
 public:
  Ref<Label> CountText;

 protected:
  void ShowTake(double take);
};

class MoreSouldButton final : public MoreButton {
  void OnEnable() override;
};

class MoreGoldButton final : public MoreButton {
  void OnEnable() override;
};

class MoreGemButton final : public MoreButton {
 public:
  Ref<Image> Icon;

 private:
  void OnEnable() override;
};

}  // namespace sb
