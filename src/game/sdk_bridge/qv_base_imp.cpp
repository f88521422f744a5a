/*
 * Receives the SDK's messages by name and turns them into events, keeping the ad reward flag, the
 * sound volume and the record of purchases in step. `OnMessage` handles the product list and
 * completed purchases itself and looks up the rest in a table. The public requests here mostly
 * fill in defaults and pass on to the overloads that a platform class implements.
 */
#include "game/sdk_bridge/qv_base_imp.h"

#include <fmt/core.h>

#include "platform/world/object.h"

namespace sb {
namespace {

constexpr std::string_view kAdsDisableKey = "[AdsDisable]";

struct Receiver {
  std::string_view message;
  void (*receive)(QVBaseImp& sdk, std::string_view text);
};

// A message needs an entry here, or a branch in `OnMessage`, to have any effect.
constexpr Receiver kReceivers[] = {
    {"callback_loginSucceed", [](QVBaseImp& sdk, auto text) { sdk.onLoginSucceed(text); }},
    {"callback_loginFailed", [](QVBaseImp& sdk, auto text) { sdk.onLoginFailed(text); }},
    {"callback_bannerWasShowed", [](QVBaseImp& sdk, auto) { sdk.onBannerWasShowed(); }},
    {"callback_bannerWasClicked", [](QVBaseImp& sdk, auto) { sdk.onBannerWasClicked(); }},
    {"callback_didClickAdWithTag", [](QVBaseImp& sdk, auto) { sdk.onADWasClicked(); }},
    {"callback_didShowAdWithTag",
     [](QVBaseImp& sdk, auto) {
       // Cleared as the ad appears, so that one closed without a result does not report the reward
       // of the ad before.
       sdk.HasGettedADRewards = false;
       services().audio->SetListenerVolume(0);
       sdk.onDidShowAd();
     }},
    {"callback_didHideAdWithTag",
     [](QVBaseImp& sdk, auto) {
       services().audio->SetListenerVolume(1);
       sdk.onDidHideAd();
     }},
    {"callback_didCompleteAdWithTag",
     [](QVBaseImp& sdk, auto) {
       // Set before the event is raised, because a subscriber may read it at once to answer its
       // caller.
       sdk.HasGettedADRewards = true;
       sdk.onDidCompleteAdRewards();
     }},
    {"callback_didFailToCompleteAdWithTag",
     [](QVBaseImp& sdk, auto) {
       sdk.HasGettedADRewards = false;
       sdk.onDidCompleteAdRewardsFailed();
     }},
    {"callback_failedTransaction",
     [](QVBaseImp& sdk, auto) { sdk.onIapPurchased(false, std::string(sdk.LastIapProductIdentifier), ""); }},
};

void Store(std::string_view key, int value) {
  services().settings->Set(key, value);
  // Written out at once rather than left for a later save, since purchases are recorded through
  // here too.
  services().settings->Flush();
}

}  // namespace

bool QVBaseImp::AdsDisable() const { return services().settings->Get(kAdsDisableKey, 0) != 0; }
void QVBaseImp::SetAdsDisable(bool disable) { Store(kAdsDisableKey, disable); }

void QVBaseImp::ShowInterstitialAd(Completed completed) {
  ShowInterstitialAdForTag("Interstitial", std::move(completed));
}

void QVBaseImp::ShowIncentivizedAd(Outcome completed, float wait) {
  ShowIncentivizedAdForTag("Incentivized", std::move(completed), wait);
}

void QVBaseImp::ShowIncentivizedAd(Outcome completed) {
  ShowIncentivizedAd(std::move(completed), kRewardWait);
}

void QVBaseImp::AnalyticsCustom(const std::string& event, std::string key, AnalyticsValue value) {
  AnalyticsCustom(event, {{std::move(key), std::move(value)}});
}

void QVBaseImp::Login(LoginOutcome callback) {
  const auto once = [&callback](Subscription& own, bool success) {
    // The inner function holds its own copy of `callback`, as the answer comes after `Login` has
    // returned and its parameter is gone.
    return [callback, &own, success](std::string_view message) {
      own.End();
      if (callback) callback(success, message);
    };
  };
  loginSucceeded_ = onLoginSucceed.Subscribe(once(loginSucceeded_, true));
  loginFailed_ = onLoginFailed.Subscribe(once(loginFailed_, false));
  Login();
}

bool QVBaseImp::IsChannelStoreEdition() {
  // Only the tag's letters are lowered, so the constant must be in lower case. A tag of another
  // length does not match.
  return std::ranges::equal(appTag(), std::string_view("cn_taptap"), {},
                            [](unsigned char letter) { return std::tolower(letter); });
}

void QVBaseImp::OnCreate() {
  object().name = kSdkObjectName;
  object().KeepAcrossScenes();
  CanAdsByRemote = true;
  LogInfo("QVSDK Version : v1.0.0");
}

void QVBaseImp::OnMessage(std::string_view name, std::string_view text) {
  if (name == "callback_updateProductIdentifiers") return callback_updateProductIdentifiers(text);
  if (name == "callback_completeTransaction") return callback_completeTransaction(text);
  const auto receiver = std::ranges::find(kReceivers, name, &Receiver::message);
  // An unknown name is logged and dropped, and no event is raised.
  if (receiver == std::end(kReceivers)) return LogError(fmt::format("Unknown SDK message {}", name));
  LogInfo(fmt::format("NAV-{}", name));
  receiver->receive(*this, text);
}

void QVBaseImp::callback_updateProductIdentifiers(std::string_view json) {
  const std::string failure = ReadProducts(json, mIapProdcuts);
  if (!failure.empty()) LogError(failure);
  // Raised on failure as well, so whoever asked for the list always gets an answer.
  onSyncNetIapResult(failure.empty());
}

void QVBaseImp::callback_completeTransaction(std::string_view receipt) {
  const std::string id = LastIapProductIdentifier;  // a subscriber may start the next purchase
  LogInfo(fmt::format("NAV-callback_completeTransaction: [{}]", id));
  // Recorded under the product's id before the event, so subscribers find the purchase in the
  // settings, and it is kept even when nobody is waiting for the answer.
  Store(id, 1);
  onIapPurchased(true, id, receipt);
}

}  // namespace sb
