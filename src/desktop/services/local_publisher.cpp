/*
 * Answers the game's bridge calls by method name. Queries get their value at once, while the rest
 * act and reply through messages queued in the outbox, which each poll delivers. A full-screen ad
 * suspends the world from its opening until its close has been delivered, and the poll also counts
 * down its time. Banner and native placeholders leave the world running.
 */
#include "desktop/services/local_publisher.h"

#include "game/sdk_bridge/qv_base_imp.h"
#include "platform/ui/rect.h"
#include "platform/world/world.h"
#include "scenes/sdk/ad_placeholder.h"

namespace sb {
namespace {

constexpr float kAdSeconds = 3;

// Gives nothing when the argument is absent or holds another type, so callers choose their own
// default and a malformed call does not throw.
template <class T>
std::optional<T> Argument(const Bridge::Arguments& args, size_t index) {
  const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
  return value ? std::optional(*value) : std::nullopt;
}

void Remove(Ref<AdPlaceholder>& ad) {
  if (ad) ad->Remove();
  ad = nullptr;
}

}  // namespace

LocalPublisher::LocalPublisher(const Configuration& configuration, const std::filesystem::path& dataFolder)
    : editionTag_(configuration.editionTag),
      adFill_(configuration.adFill),
      signIn_(configuration.signIn),
      analytics_(dataFolder) {}

Bridge::Value LocalPublisher::CallStatic(std::string_view /*className*/, std::string_view method,
                                         const Arguments& args) {
  if (method == "GetTag") return editionTag_;
  if (method == "IsInterstitialAdAvailableForTag" || method == "IsIncentivizedAdAvailableForTag" ||
      method == "IsNativeAdReady") {
    return adFill_;
  }
  // Methods not known here fall through without effect and return an empty value.
  Carry(method, args);
  return {};
}

void LocalPublisher::Carry(std::string_view method, const Arguments& args) {
  if (method.starts_with("AnalyticsCustom")) {
    return analytics_.Add(Argument<std::string>(args, 0).value_or(""), Argument<std::string>(args, 1));
  }
  if (method == "Login")
    return Send(signIn_ ? "callback_loginSucceed" : "callback_loginFailed", "local profile");
  if (method == "ShowInterstitialAdForTag") return OpenFullScreenAd(false);
  if (method == "ShowIncentivizedAdForTag") return OpenFullScreenAd(true);
  if (method == "ShowBanner") return ShowBanner(Argument<bool>(args, 0).value_or(false));
  if (method == "HideBanner") return Remove(banner_);
  if (method == "ShowNativeAd") return ShowNativeAd(Argument<int>(args, 1).value_or(0));
  if (method == "HideNativeAd") return Remove(native_);
  if (method == "SyncNetIapProducts") return Send("callback_updateProductIdentifiers", kSampleProducts);
  if (method == "RequestBuy") {
    // A product that is not among the samples gets the failure message, so the game is not left
    // waiting for a reply.
    const bool onSale =
        std::ranges::count(kSampleProductIds, Argument<std::string>(args, 0).value_or("")) > 0;
    return onSale ? Send("callback_completeTransaction", "local receipt")
                  : Send("callback_failedTransaction");
  }
  if (method == "QuitApp") return World::Current().RequestQuit();
}

Bridge::Value LocalPublisher::CallActivity(std::string_view method, const Arguments& /*args*/) {
  return method == "GetAppName" ? Value(std::string("Spellbloom")) : Value();
}

void LocalPublisher::Poll(float realSeconds) {
  // The time runs only while an ad is up. Closing comes before the delivery below, so its messages
  // can go out in this same poll.
  if (fullScreen_ && (fullScreen_->secondsLeft -= realSeconds) <= 0) CloseFullScreenAd();
  outbox_.Deliver();
  analytics_.Flush();
}

// Both texts are constants, so they outlive the wait.
void LocalPublisher::Send(std::string_view message, std::string_view text) {
  outbox_.Post([message, text] { World::Current().SendMessage(kSdkObjectName, message, text); });
}

void LocalPublisher::OpenFullScreenAd(bool rewarded) {
  // With no ad up, the request alone decides and an old flag is forgotten. With one up, a rewarded
  // request makes it rewarded, and a plain one does not take that away.
  rewarded_ = rewarded || (fullScreen_ && rewarded_);
  if (fullScreen_) return;  // its close answers this request too
  fullScreen_ = AdPlaceholder::FullScreen(kAdSeconds, rewarded);
  fullScreen_->onClose.Bind([this] { CloseFullScreenAd(); });
  fullScreen_->onClick.Bind([this] { Send("callback_didClickAdWithTag"); });
  World::Current().suspended = true;
  Send("callback_didShowAdWithTag");
}

// Reached from the ad's own close and from the countdown; whichever comes second finds no ad and
// does nothing.
void LocalPublisher::CloseFullScreenAd() {
  if (!fullScreen_) return;
  // Read before the ad is removed, as the reference is null afterwards. Closed with 1 of the 3
  // seconds left, a rewarded ad reports failure.
  const bool watched = fullScreen_->secondsLeft <= 0;
  Remove(fullScreen_);
  if (rewarded_) Send(watched ? "callback_didCompleteAdWithTag" : "callback_didFailToCompleteAdWithTag");
  // The game must not run a frame between the ad's end and hearing of it.
  outbox_.Post([this] { World::Current().suspended = fullScreen_ != nullptr; });
  // Queued last, so the game hears of the reward first, then the world resumes, then the ad counts
  // as hidden. The resume step looks at the ad only on delivery: if the reward's handler opened
  // another, the world stays suspended.
  Send("callback_didHideAdWithTag");
}

// Without ad fill nothing is shown and no message is sent. A banner already up is replaced, so
// there is one at most.
void LocalPublisher::ShowBanner(bool isTop) {
  if (!adFill_) return;
  Remove(banner_);
  banner_ = AdPlaceholder::Banner(isTop);
  banner_->onClose.Bind([this] { Remove(banner_); });
  banner_->onClick.Bind([this] { Send("callback_bannerWasClicked"); });
  Send("callback_bannerWasShowed");
}

void LocalPublisher::ShowNativeAd(int pixelY) {
  if (!adFill_) return;
  Remove(native_);
  // Scales screen pixels to canvas units: 960 on a screen 1920 high lands at half the canvas
  // height. The lower bound of 1 avoids dividing by a height of zero.
  native_ = AdPlaceholder::Native(pixelY * kCanvasSize.y / std::max(1, services().device->ScreenHeight()));
  native_->onClose.Bind([this] { Remove(native_); });
}

}  // namespace sb
