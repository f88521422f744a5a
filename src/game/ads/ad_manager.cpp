/*
 * Runs a rewarded ad from the button press to the grant and reports its stages to analytics.
 * ShowRewardAd records the purpose, reports the press and, if an ad is ready, hands the SDK a
 * callback that starts the delayed reward. The SDK's own events arrive separately and carry no
 * purpose, so the reports take it from the shared AD_Type.
 */
#include "game/ads/ad_manager.h"

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/sdk_bridge/qv_app.h"

namespace sb {

// The names must stay in the order of ShowADType, whose value is the index. A new purpose needs a
// name at the same place, and interstitials must stay last, because adKind compares against the
// first of them.
std::string_view NameOf(ShowADType purpose) {
  static constexpr std::string_view kNames[] = {
      "reward_package",       "reward_shop_magnet",    "reward_shop_gem",
      "reward_shop_gold",     "reward_event_free",     "reward_home_upgrade",
      "reward_bonus_upgrade", "reward_revive",         "reward_start_extra_upgrade",
      "reward_magnetcharge",  "reward_more_coins",     "reward_more_gems",
      "reward_more_soul",     "reward_scroll_upgrade", "inter_end_startupgrade",
      "inter_end_adsbreak"};
  return kNames[static_cast<int>(purpose)];
}

void AdManager::OnCreate() { QVApp::Instance().SetAdsDisable(false); }

void AdManager::OnEnable() {
  // Logs a line and then reports. The line is kept as a bare pointer, so it has to be a literal or
  // otherwise outlast the subscription.
  const auto follow = [this](Event<>& event, const char* line, std::function<void()> report) {
    WhileEnabled(event, [line, report = std::move(report)] {
      LogInfo(line);
      report();
    });
  };
  QVApp& sdk = QVApp::Instance();
  follow(sdk.onADWasClicked, "전체 화면 광고가 클릭됨", [this] { ReportAdEvent("gt_ad_click"); });
  follow(sdk.onBannerWasClicked, "배너 광고가 클릭되었습니다.", [] {});
  follow(sdk.onDidHideAd, "광고 끄기", [this] { ReportShowEnd("interrupt"); });
  follow(sdk.onDidShowAd, "광고 디스플레이", [this] { ReportAdEvent("gt_ad_show"); });
  follow(sdk.onDidCompleteAdRewards, "광고가 성공적으로 보상을 받습니다.",
         [this] { ReportShowEnd("success"); });
  follow(sdk.onDidCompleteAdRewardsFailed, "보상형 광고 실패", [this] { ReportShowEnd("failed"); });
}

void AdManager::ShowRewardAd(const RewardedAd& ad) {
  if (ad.buttonSound) Sounds().PlayButtonSound();
  // Set before the first report, which already reads it. It stays until the next ad, so later SDK
  // events are reported under this purpose.
  AD_Type = ad.purpose;
  ReportButtonClick();
  if (!QVApp::Instance().IsIncentivizedAdAvailable()) {
    LogInfo("인센티브 비디오가 성공적으로 로드되지 않았습니다!!");
    // Leaves before the callbacks, so neither beforeShow, grant nor onCompleted runs.
    return ShowNoFill();
  }
  LogInfo("인센티브 동영상이 성공적으로 로드되었습니다! 재생 시작");
  if (ad.beforeShow) ad.beforeShow();
  // The request is captured by copy, as the caller's may be gone when the ad ends. The component
  // may be gone too, so it is checked before use.
  QVApp::Instance().ShowIncentivizedAd([self = Ref(this), ad](bool earned) {
    LogInfo("리워드 영상이 완성되었습니다! 리워드 결과:" + AnalyticsValue(earned).text);
    if (!self) return;
    // The grant waits inside the routine while onCompleted follows at once, so with the default
    // 0.2 seconds onCompleted comes first.
    self->Run(self->Reward(ad.wait, ad.grant));
    if (ad.onCompleted) ad.onCompleted();
  });
}

// The parameters are taken by value so that they live in the coroutine across the wait; references
// could dangle.
Routine AdManager::Reward(Wait wait, std::function<void()> grant) {
  co_await wait;
  LogInfo("리워드 광고 성공");
  Database::RearmInterstitial();
  grant();
  LogInfo("보상종료");
}

void AdManager::ReportButtonClick() const {
  Report("gt_ad_button_click",
         {{"eventId", "gt_ad_button_click"}, {"ad_type", adKind()}, {"ad_position", NameOf(AD_Type)}});
}

void AdManager::ReportShowEnd(std::string_view result) const {
  Report("gt_ad_show_end", {{"ad_type", adKind()},
                            {"ad_position", NameOf(AD_Type)},
                            {"result", result},
                            {"eventId", "gt_ad_show_end"}});
}

// The event's name is sent twice, as the event itself and as its eventId.
void AdManager::ReportAdEvent(std::string_view event) const {
  Report(event, {{"ad_type", adKind()}, {"ad_position", NameOf(AD_Type)}, {"eventId", event}});
}

}  // namespace sb
