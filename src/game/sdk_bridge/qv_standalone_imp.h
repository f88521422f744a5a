/*
 * Plays the publisher's SDK inside the process: questions get fixed answers and requests report
 * success. Answer and Complete write a log line, then return the value or run the callback. A
 * callback has thus run before its request returns, so a caller must have its own state ready
 * beforehand. Showing or hiding an ad changes no later answer.
 */
#pragma once

#include "game/sdk_bridge/qv_base_imp.h"

namespace sb {

// An SDK with no other side: it logs each call, and every request succeeds inside the call. It raises no
// events.
class QVStandaloneImp final : public QVBaseImp {
 public:
  using QVBaseImp::AnalyticsCustom;

  void ShowAdDebugger() override { LogInfo("ShowAdDebugger"); }

  void ShowBanner(bool, const std::string& tag) override { LogInfo("ShowBanner :" + tag); }
  void ShowBanner(bool isTop) override { LogInfo("ShowBanner :" + AnalyticsValue(isTop).text); }
  void HideBanner() override { LogInfo("HideBanner"); }
  bool IsBannerVisible() override { return Answer("IsBannerVisible", true); }
  int GetBannerHeight() override { return Answer("GetBannerHeight", 0); }

  void ShowInterstitialAd(Completed completed = {}) override { Complete("ShowInterstitialAd", completed); }
  void ShowInterstitialAdForTag(const std::string& tag, Completed completed = {}) override {
    Complete("ShowInterstitialAdForTag :" + tag, completed);
  }
  bool IsInterstitialAdAvailable() override { return Answer("IsInterstitialAdAvailable", true); }
  bool IsInterstitialAdAvailableForTag(const std::string& tag) override {
    return Answer("IsInterstitialAdAvailableForTag : " + tag, true);
  }

  void ShowIncentivizedAd(Outcome completed, float wait) override {
    Complete("ShowIncentivizedAd :" + AnalyticsValue(wait).text, completed, true);
  }
  void ShowIncentivizedAd(Outcome completed) override { Complete("ShowIncentivizedAd", completed, true); }
  // Default arguments follow the static type of the object, so kRewardWait is repeated to match
  // calls made through the base. The value goes unused, as the result comes inside the call.
  void ShowIncentivizedAdForTag(const std::string& tag, Outcome completed, float = kRewardWait) override {
    Complete("ShowIncentivizedAdForTag :" + tag, completed, true);
  }
  bool IsIncentivizedAdAvailable() override { return Answer("IsIncentivizedAdAvailable", true); }
  bool IsIncentivizedAdAvailableForTag(const std::string&) override {
    return Answer("IsIncentivizedAdAvailableForTag", true);
  }

  bool IsNativeAdReady() override { return Answer("IsNativeAdReady", true); }
  void ShowNativeAd(int pixelY = 0) override { LogInfo("ShowNativeAd :" + std::to_string(pixelY)); }
  void ShowNativeAd(const std::string& tag, int = 0) override { LogInfo("ShowNativeAd :" + tag); }
  void HideNativeAd() override { LogInfo("HideNativeAd"); }

  void AnalyticsCustomWithEventToken(const std::string& event, const std::string&) override {
    LogInfo("AnalyticsCustomWithEventToken :" + event);
  }
  void AnalyticsCustomSingleParam(const std::string& event, const AnalyticsValue&) override {
    LogInfo("AnalyticsCustomSingleParam :" + event);
  }
  // Logs the event by name alone. The using declaration keeps the base's key and value overload
  // callable, which these overrides would otherwise hide.
  void AnalyticsCustom(const std::string& event, const AnalyticsParameters&) override {
    AnalyticsCustom(event);
  }
  void AnalyticsCustom(const std::string& event) override { LogInfo("AnalyticsCustom :" + event); }

  // The list is filled before the callback runs, because callbacks may read it through
  // IapProdcuts().
  void SyncNetIapProducts(Outcome callback) override {
    ReadProducts(kSampleProducts, mIapProdcuts);
    if (callback) callback(true);
  }
  void IapBuy(const std::string& productIdentifier, PurchaseOutcome callback) override {
    if (callback) callback(true, productIdentifier, "");
  }
  void QuitApp() override { LogInfo("QuitApp"); }
  void JumpMoreGame() override { LogInfo("JumpMoreGame"); }
  std::string appTag() override { return "PURE"; }

 private:
  // The line is often a view of a temporary string built in the call, so it must not be kept after
  // the return.
  template <class T>
  static T Answer(std::string_view line, T answer) {
    LogInfo(line);
    return answer;
  }

  // Results is deduced from both the callback and the trailing arguments, and the two must agree:
  // an Outcome needs a bool, and a Completed takes no argument.
  template <class... Results>
  static void Complete(std::string_view line, const std::function<void(Results...)>& callback,
                       Results... results) {
    LogInfo(line);
    if (callback) callback(results...);
  }
};

}  // namespace sb
