// The frame that every rewarded ad runs through, at home and in a run.
#pragma once

#include "game/core/notices.h"

namespace sb {

// What an ad is for. Every ad event reports it by name.
enum class ShowADType {
  reward_package,
  reward_shop_magnet,
  reward_shop_gem,
  reward_shop_gold,
  reward_event_free,
  reward_home_upgrade,
  reward_bonus_upgrade,
  reward_revive,
  reward_start_extra_upgrade,
  reward_magnetcharge,
  reward_more_coins,
  reward_more_gems,
  reward_more_soul,
  reward_scroll_upgrade,
  inter_end_startupgrade,
  inter_end_adsbreak,
};
std::string_view NameOf(ShowADType purpose);

struct RewardedAd {
  static constexpr float kRewardDelay = 0.2f;

  ShowADType purpose;
  // Runs after the ad and `wait`, whatever the SDK says of the reward; not at all if the scene is left first.
  std::function<void()> grant;
  Wait wait = Seconds(kRewardDelay);
  bool buttonSound = true;
  // Optional: just before the ad shows, and as soon as it has completed.
  std::function<void()> beforeShow = {};
  std::function<void()> onCompleted = {};
};

// While enabled it reports the SDK's ad events under the latest purpose. A subclass that overrides `OnCreate`
// or `OnEnable` calls these too.
class AdManager : public Component {
 public:
  Ref<Fadeout_Text> Warning;
  ShowADType AD_Type = ShowADType::reward_package;

  // With no ad to be had, the player is told so and nothing is granted.
  void ShowRewardAd(const RewardedAd& ad);

  // "gt_ad_button_click" and "gt_ad_show_end", for the current `AD_Type`.
  void ReportButtonClick() const;
  void ReportShowEnd(std::string_view result) const;
  void ShowNoFill() { Warning->Show("Sorry there is no ads fill. Try it later."); }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine Reward(Wait wait, std::function<void()> grant);
  void ReportAdEvent(std::string_view event) const;
  std::string_view adKind() const {
    return AD_Type >= ShowADType::inter_end_startupgrade ? "Interstitial" : "rv";
  }
};

}  // namespace sb
