/*
 * Maps each SDK operation to a call by name, either on a static Java class through `Call` or on
 * the app's activity through `CallAndroid`. Simple operations are forwarded right here, while
 * those that check for ads or await an answer are defined in the source file. The `using` lines
 * keep the base class's other overloads visible beside the overrides.
 */
#pragma once

#include "game/sdk_bridge/qv_base_imp.h"

namespace sb {

// Carries the SDK's operations over the bridge to the publisher's Android side.
class QVAndroidImp : public QVBaseImp {
 public:
  static constexpr std::string_view sUBridgeAndroidJavaClassName = "com.qvgame.UBridge";

  using QVBaseImp::AnalyticsCustom;
  using QVBaseImp::Login;
  using QVBaseImp::ShowBanner;
  using QVBaseImp::ShowNativeAd;

  void ShowAdDebugger() override { Call("ShowAdDebugger"); }

  void ShowBanner(bool isTop, const std::string& tag) override;
  void HideBanner() override { Call("HideBanner"); }
  bool IsBannerVisible() override { return false; }
  int GetBannerHeight() override { return 0; }

  void ShowInterstitialAdForTag(const std::string& tag, Completed completed = {}) override;
  bool IsInterstitialAdAvailableForTag(const std::string& tag) override;
  void ShowIncentivizedAdForTag(const std::string& tag, Outcome completed, float wait = kRewardWait) override;
  bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;

  bool IsNativeAdReady() override;
  void ShowNativeAd(const std::string& tag, int pixelY = 0) override { Call("ShowNativeAd", {tag, pixelY}); }
  void HideNativeAd() override { Call("HideNativeAd"); }

  void AnalyticsCustomWithEventToken(const std::string& event, const std::string& token) override;
  void AnalyticsCustomSingleParam(const std::string& event, const AnalyticsValue& parameter) override;
  void AnalyticsCustom(const std::string& event, const AnalyticsParameters& parameters) override;
  void AnalyticsCustom(const std::string& event) override;

  // Calls a method of the Android activity.
  template <class T = void>
  T CallAndroid(std::string_view method, const Bridge::Arguments& args = {}) {
    // The call is made even when `T` is void; its result is then dropped.
    const Bridge::Value result = services().bridge->CallActivity(method, args);
    if constexpr (!std::is_void_v<T>) return As<T>(result);
  }

  void Login() override { Call("Login"); }
  void SyncNetIapProducts(Outcome callback) override;
  void IapBuy(const std::string& productIdentifier, PurchaseOutcome callback) override;
  void QuitApp() override { Call("QuitApp"); }
  void JumpMoreGame() override { CallAndroid("JumpLeisureSubject"); }
  std::string appTag() override;

 private:
  template <class T>
  static T As(const Bridge::Value& value) {
    // A result of another type, or none, becomes false, 0 or empty text, so a readiness check that
    // gets no proper answer counts as not ready.
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
  }
  static Bridge::Value Call(std::string_view method, const Bridge::Arguments& args = {});

  void OnCreate() override;
  bool AdsAllowed() const { return CanAdsByRemote && !AdsDisable(); }
  void onIncentivizedAdDidCompleted();
  void onIncentivizedAdDidHideAd();
  void onShowIncentivizedAdCompleted();

  // One for each kind of request, so a new request replaces only an older one of its own kind.
  Subscription interstitialClosed_, productsSynced_, purchased_;

  Outcome _lastCompleteIncentivizedADCallback;
  // Seconds that the closing of an ad may wait for its result; 0 once the result is in.
  float _DelayCompleted = 0;
  Subscription rewardedClosed_, rewardEarned_, rewardMissed_;
  // Runs only between the closing of an ad and its result, which is how the result handler knows
  // the order.
  RoutineHandle rewardWait_;
};

}  // namespace sb
