// What the game can ask of the publisher's SDK, and the events through which the answers come back.
#pragma once

#include "game/sdk_bridge/iap_product.h"
#include "game/sdk_bridge/parameters.h"
#include "platform/services/services.h"
#include "platform/world/component.h"

namespace sb {

// The object that the Android side addresses its messages to.
inline constexpr std::string_view kSdkObjectName = "__qvapplication__";

// A new request replaces the callback of an unanswered one of the same kind. Any callback may be empty.
class QVBaseImp : public Component {
 public:
  using Completed = std::function<void()>;
  using Outcome = std::function<void(bool success)>;
  using LoginOutcome = std::function<void(bool success, std::string_view message)>;
  using PurchaseOutcome = std::function<void(bool success, std::string_view id, std::string_view receipt)>;

  Event<std::string_view> onLoginSucceed, onLoginFailed;
  Event<> onBannerWasShowed, onBannerWasClicked;
  Event<> onADWasClicked, onDidShowAd, onDidHideAd, onDidCompleteAdRewards, onDidCompleteAdRewardsFailed;
  Event<bool, std::string_view /*id*/, std::string_view /*receipt*/> onIapPurchased;
  Event<bool> onSyncNetIapResult;

  bool CanAdsByRemote = false;
  bool HasGettedADRewards = false;
  std::string LastIapProductIdentifier;
  const std::vector<IapProduct>& IapProdcuts() const { return mIapProdcuts; }

  // Kept across launches; it stops every kind of ad but the rewarded ones.
  bool AdsDisable() const;
  void SetAdsDisable(bool disable);

  virtual void ShowAdDebugger() = 0;

  virtual void ShowBanner(bool isTop, const std::string& tag) = 0;
  virtual void ShowBanner(bool isTop) { ShowBanner(isTop, "Banner"); }
  virtual void HideBanner() = 0;
  virtual bool IsBannerVisible() = 0;
  virtual int GetBannerHeight() = 0;

  // With no ad to show, `completed` runs at once.
  virtual void ShowInterstitialAd(Completed completed = {});
  virtual void ShowInterstitialAdForTag(const std::string& tag, Completed completed = {}) = 0;
  virtual bool IsInterstitialAdAvailable() { return IsInterstitialAdAvailableForTag("Interstitial"); }
  virtual bool IsInterstitialAdAvailableForTag(const std::string& tag) = 0;

  // Ask whether one is available first. `completed` hears whether the reward was earned: at the close, or up
  // to `wait` game seconds later when the report is late.
  static constexpr float kRewardWait = 2;
  virtual void ShowIncentivizedAd(Outcome completed, float wait);
  virtual void ShowIncentivizedAd(Outcome completed);
  virtual void ShowIncentivizedAdForTag(const std::string& tag, Outcome completed,
                                        float wait = kRewardWait) = 0;
  virtual bool IsIncentivizedAdAvailable() { return IsIncentivizedAdAvailableForTag("Incentivized"); }
  virtual bool IsIncentivizedAdAvailableForTag(const std::string& tag) = 0;

  virtual bool IsNativeAdReady() = 0;
  virtual void ShowNativeAd(int pixelY = 0) { ShowNativeAd("NativeAd", pixelY); }
  virtual void ShowNativeAd(const std::string& tag, int pixelY = 0) = 0;
  virtual void HideNativeAd() = 0;

  virtual void AnalyticsCustomWithEventToken(const std::string& event, const std::string& token) = 0;
  virtual void AnalyticsCustomSingleParam(const std::string& event, const AnalyticsValue& parameter) = 0;
  virtual void AnalyticsCustom(const std::string& event, const AnalyticsParameters& parameters) = 0;
  virtual void AnalyticsCustom(const std::string& event) = 0;
  void AnalyticsCustom(const std::string& event, std::string key, AnalyticsValue value);

  void CallAndroid(std::string_view /*method*/, const Bridge::Arguments& = {}) {
    LogInfo("CallAndroid only works on Android !");
  }
  template <class T>
  T CallAndroid(std::string_view /*method*/, const Bridge::Arguments& = {}) {
    LogInfo("CallAndroid<T> only works on Android !");
    return T{};
  }

  virtual void Login() {}
  void Login(LoginOutcome callback);
  virtual void SyncNetIapProducts(Outcome callback) = 0;
  virtual void IapBuy(const std::string& productIdentifier, PurchaseOutcome callback) = 0;
  virtual void QuitApp() = 0;
  virtual void JumpMoreGame() = 0;

  virtual std::string appTag() = 0;
  // Whether the tag is that of the store whose logo is shown beside the publisher's.
  bool IsChannelStoreEdition();

 protected:
  void OnCreate() override;

  std::vector<IapProduct> mIapProdcuts;

 private:
  void OnMessage(std::string_view name, std::string_view text) override;
  void callback_updateProductIdentifiers(std::string_view json);
  void callback_completeTransaction(std::string_view receipt);

  Subscription loginSucceeded_, loginFailed_;
};

}  // namespace sb
