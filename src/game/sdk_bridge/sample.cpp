/*
 * Runs a demo scene in which buttons call the SDK and the outcome is written to a scrolling log.
 * OnCreate subscribes to the ad events before it makes requests, and OnStart then ties the buttons
 * to their actions. Callbacks handed to the SDK hold a Ref and go through LogTo, since they may
 * outlive the scene. An answer can also come inside the request, so the label and its rect must be
 * set before OnCreate.
 */
#include "game/sdk_bridge/sample.h"

#include <fmt/core.h>

#include "game/sdk_bridge/qv_app.h"

namespace sb {
namespace {

constexpr float kLineSpacing = 1.25f, kLogMargin = 24;

QVApp& Sdk() { return QVApp::Instance(); }

}  // namespace

void sample::OnCreate() {
  // The setting outlasts a launch, so one saved earlier would keep banners and interstitials from
  // showing here.
  Sdk().SetAdsDisable(false);
  // The handlers hold a bare this, so their subscriptions are kept in the component itself. The
  // line is a view, which is why literals are passed.
  const auto announce = [this](Event<>& event, std::string_view line) {
    sdkEvents_.push_back(event.Subscribe([this, line] { Log(line); }));
  };
  announce(Sdk().onADWasClicked, "AD Click!");
  announce(Sdk().onBannerWasClicked, "Banner AD Click!");
  announce(Sdk().onDidHideAd, "AD Close!");
  announce(Sdk().onDidShowAd, "AD Display!");
  announce(Sdk().onDidCompleteAdRewards, "Receive award");
  announce(Sdk().onDidCompleteAdRewardsFailed, "No reward!");

  Sdk().Login([demo = Ref(this)](bool success, std::string_view) {
    if (success) LogTo(demo, "Login success! Game Start");
  });
  Sdk().SyncNetIapProducts([demo = Ref(this)](bool success) {
    if (success) LogTo(demo, fmt::format("Receive product : {}", Sdk().IapProdcuts().size()));
  });
}

void sample::OnStart() {
  Log("appTag : " + Sdk().appTag());
  Log(Sdk().IsChannelStoreEdition() ? "ShowTapTapLogo" : "ShowPellucorLogo");

  // The call is a plain function pointer, so the lambdas passed in can capture nothing; they reach
  // the SDK through Sdk(). The line is logged first, ahead of whatever the call itself logs.
  const auto logged = [this](std::string_view line, void (*call)()) {
    return [this, line, call] {
      Log(line);
      call();
    };
  };
  Bind("Button_Exit", [] { Sdk().QuitApp(); });
  Bind("Button_RewardAd", [this] { RewardAd(); });
  Bind("Button_InterstitialAd", [this] { InterstitialAd(); });
  Bind("Button_BannerAd", logged("Banner display", [] { Sdk().ShowBanner(false); }));
  Bind("Button_NativeAd", [this] { NativeAd(); });
  Bind("Button_Track1", logged("Track_1", [] { Sdk().AnalyticsCustom("test_1"); }));
  Bind("Button_Track2", logged("Track_2", [] { Sdk().AnalyticsCustomSingleParam("test_2", "test_2"); }));
  Bind("Button_Track3", logged("Track_3", [] { Sdk().AnalyticsCustomWithEventToken("test_3", "test_3"); }));
  Bind("Button_Buy", [this] { Buy(); });
  Bind("Button_Clear", [this] { Log("", true); });
}

void sample::Bind(const std::string& button, std::function<void()> call) {
  Ref(object().Find(button))->Need<Button>().Bind({button, std::move(call)});
}

void sample::RewardAd() {
  if (!Sdk().IsIncentivizedAdAvailable()) return Log("Reward video is not loaded!");
  Log("Reward video loaded successfully! Start playing");
  Sdk().ShowIncentivizedAd([demo = Ref(this)](bool earned) {
    LogTo(demo, "Reward video play is ends!  Result :" + AnalyticsValue(earned).text);
  });
}

void sample::InterstitialAd() {
  if (!Sdk().IsInterstitialAdAvailable()) return Log("InterstitialAd is not loaded!");
  Log("InterstitialAd loaded successfully! Start playing");
  Sdk().ShowInterstitialAd([demo = Ref(this)] { LogTo(demo, "InterstitialAd play is ends!"); });
}

// The SDK takes no callback for a native ad, so the log tells of its start but not of its end.
void sample::NativeAd() {
  if (!Sdk().IsNativeAdReady()) return Log("NativeAd is not loaded!");
  Log("NativeAd loading completed! Start playing");
  Sdk().ShowNativeAd(200);
}

void sample::Buy() {
  const std::string productId(kSampleProductIds[0]);
  Log("Request buy ID : " + productId);
  Sdk().IapBuy(productId, [demo = Ref(this)](bool success, std::string_view id, std::string_view) {
    LogTo(demo, fmt::format("{} purchase result : {}", id, AnalyticsValue(success).text));
  });
}

void sample::LogTo(Ref<sample> demo, std::string_view line) {
  if (demo) demo->Log(line);
}

// With clear set, the label is emptied and the new line goes to LogInfo alone.
void sample::Log(std::string_view log, bool clear) {
  LogInfo(log);
  std::string text = clear ? "" : cclogText_Text->text();
  if (!clear) text.append(text.empty() ? "" : "\n").append(log);
  // Lines are counted as newlines plus one: three lines at size 20 need 3 * 1.25 * 20 + 24 = 99.
  // This must come before the text is moved into the label.
  const float height =
      (std::ranges::count(text, '\n') + 1) * kLineSpacing * cclogText_Text->size + kLogMargin;
  cclogText_Text->SetText(std::move(text));
  // The rect gets its new height before the scroll, which aims at the end of the content.
  cclogContent_RectTransform->place = Top(0, height);
  cclogContent_RectTransform->object().GetInParents<ScrollView>()->ScrollTo(height);
}

}  // namespace sb
