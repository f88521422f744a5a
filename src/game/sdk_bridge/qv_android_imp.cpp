/*
 * Sends ad, analytics and purchase requests to the Java class and matches the answers, which come
 * back later as events, to the callers' callbacks. Each request subscribes before it calls, so an
 * early answer is not missed. A rewarded ad needs two answers, its closing and its result, and
 * these may come in either order.
 */
#include "game/sdk_bridge/qv_android_imp.h"

namespace sb {
namespace {

// Hands the event's next raise to `callback`; `own` replaces whoever waited for it before.
template <class... Args>
void AnswerOnce(Event<Args...>& event, Subscription& own, std::function<void(Args...)> callback) {
  // The subscription ends before the callback runs, so a callback that makes the same request
  // again keeps its new one. `own` is held by reference and must outlive the wait.
  own = event.Subscribe([&own, callback = std::move(callback)](Args... args) {
    own.End();
    if (callback) callback(args...);
  });
}

}  // namespace

Bridge::Value QVAndroidImp::Call(std::string_view method, const Bridge::Arguments& args) {
  return services().bridge->CallStatic(sUBridgeAndroidJavaClassName, method, args);
}

void QVAndroidImp::OnCreate() {
  Call("GetAppActivity");
  QVBaseImp::OnCreate();
}

std::string QVAndroidImp::appTag() { return As<std::string>(Call("GetTag")); }

void QVAndroidImp::ShowBanner(bool isTop, const std::string& tag) {
  if (AdsAllowed()) Call("ShowBanner", {isTop, tag});
}

bool QVAndroidImp::IsNativeAdReady() { return AdsAllowed() && As<bool>(Call("IsNativeAdReady")); }

bool QVAndroidImp::IsInterstitialAdAvailableForTag(const std::string& tag) {
  return AdsAllowed() && As<bool>(Call("IsInterstitialAdAvailableForTag", {tag}));
}

void QVAndroidImp::ShowInterstitialAdForTag(const std::string& tag, Completed completed) {
  if (IsInterstitialAdAvailableForTag(tag)) {
    AnswerOnce(onDidHideAd, interstitialClosed_, std::move(completed));
    Call("ShowInterstitialAdForTag", {tag});
  } else if (completed) {
    // With no ad to show the caller is answered at once, so its flow goes on.
    completed();
  }
}

bool QVAndroidImp::IsIncentivizedAdAvailableForTag(const std::string& tag) {
  // Leaves out `AdsDisable`, unlike the other ad checks: turning ads off does not take away
  // rewarded ones.
  return CanAdsByRemote && As<bool>(Call("IsIncentivizedAdAvailableForTag", {tag}));
}

void QVAndroidImp::ShowIncentivizedAdForTag(const std::string& tag, Outcome completed, float wait) {
  _DelayCompleted = wait;
  _lastCompleteIncentivizedADCallback = std::move(completed);
  rewardedClosed_ = onDidHideAd.Subscribe([this] { onIncentivizedAdDidHideAd(); });
  rewardEarned_ = onDidCompleteAdRewards.Subscribe([this] { onIncentivizedAdDidCompleted(); });
  rewardMissed_ = onDidCompleteAdRewardsFailed.Subscribe([this] { onIncentivizedAdDidCompleted(); });
  rewardWait_.Stop();
  Call("ShowIncentivizedAdForTag", {tag});
}

void QVAndroidImp::onIncentivizedAdDidCompleted() {
  // A running wait means that the ad has closed already, so the caller is answered now. Otherwise
  // the zero tells the closing not to wait.
  if (rewardWait_.running()) {
    rewardWait_.Stop();
    onShowIncentivizedAdCompleted();
  } else {
    _DelayCompleted = 0;
  }
}

void QVAndroidImp::onIncentivizedAdDidHideAd() {
  if (_DelayCompleted <= 0) return onShowIncentivizedAdCompleted();
  rewardWait_.Stop();
  // The result has `_DelayCompleted` seconds to arrive. With a wait of 2, a result after 0.5
  // answers at 0.5; with none, the caller is answered at 2.
  rewardWait_ = After(Seconds(_DelayCompleted), [this] { onShowIncentivizedAdCompleted(); });
}

void QVAndroidImp::onShowIncentivizedAdCompleted() {
  rewardedClosed_.End();
  rewardEarned_.End();
  rewardMissed_.End();
  rewardWait_ = {};
  // The callback is taken out before it is called, so it runs once and may itself start another
  // rewarded ad.
  if (const Outcome completed = std::exchange(_lastCompleteIncentivizedADCallback, {})) {
    completed(HasGettedADRewards);
  }
}

void QVAndroidImp::AnalyticsCustomWithEventToken(const std::string& event, const std::string& token) {
  AnalyticsCustom(event);
  Call("AnalyticsCustomWithEventToken", {event, token});
}

void QVAndroidImp::AnalyticsCustomSingleParam(const std::string& event, const AnalyticsValue& parameter) {
  Call("AnalyticsCustomSingleParam", {event, parameter.text});
}

void QVAndroidImp::AnalyticsCustom(const std::string& event, const AnalyticsParameters& parameters) {
  Call("AnalyticsCustom", {event, ParameterString(parameters)});
}

void QVAndroidImp::AnalyticsCustom(const std::string& event) {
  Call("AnalyticsCustom", {event, std::monostate()});
}

void QVAndroidImp::SyncNetIapProducts(Outcome callback) {
  AnswerOnce(onSyncNetIapResult, productsSynced_, std::move(callback));
  Call("SyncNetIapProducts", {std::string()});
}

void QVAndroidImp::IapBuy(const std::string& productIdentifier, PurchaseOutcome callback) {
  // Noted before the request, because the base class reads the product of a finished or failed
  // purchase from here.
  LastIapProductIdentifier = productIdentifier;
  AnswerOnce(onIapPurchased, purchased_, std::move(callback));
  Call("RequestBuy", {productIdentifier});
}

}  // namespace sb
