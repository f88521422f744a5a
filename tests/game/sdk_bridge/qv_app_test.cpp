/*
 * Exercises the ad, analytics and purchase bridge from both ends. What the game asks of `sdk`
 * lands in `bridge.calls`, which `Wire` turns into readable text, and `Receive` plays the native
 * side's answers back in as messages. Callbacks made by `Record` add to `outcomes`, so a test can
 * check the result, its timing and that it came only once. A last test puts the standalone stub
 * through the same requests and checks that it needs no messages at all.
 */
#include "game/sdk_bridge/qv_app.h"

#include <fmt/core.h>

#include "game/core/analytics.h"
#include "game/sdk_bridge/qv_standalone_imp.h"
#include "support/game_test.h"

namespace sb {
namespace {

using namespace testing;

// The closing of an ad and the verdict on its reward, `kEarned` or `kMissed`, are separate
// messages, so neither alone settles a rewarded ad.
constexpr std::string_view kShown = "callback_didShowAdWithTag", kClosed = "callback_didHideAdWithTag",
                           kEarned = "callback_didCompleteAdWithTag",
                           kMissed = "callback_didFailToCompleteAdWithTag";

class PublisherSdk : public WorldTest {
 protected:
  // The tests send the ad messages themselves through `Receive`, which lets them choose the order
  // and the delay.
  PublisherSdk() { bridge.answerAds = false; }

  // The message is addressed by object name through the world, the way native code reaches the
  // game, and not by a direct call on `sdk`.
  void Receive(std::string_view message, std::string_view text = "") {
    world->SendMessage("__qvapplication__", message, text);
  }
  // Each run of the callback adds an entry, so a second completion shows up as a second element.
  QVApp::Outcome Record() {
    return [this](bool success) { outcomes.push_back(success); };
  }

  // The calls since the last look, written as code.
  std::vector<std::string> Wire() {
    std::vector<std::string> wire;
    // Taking the log empties it. A bare `Wire()` therefore serves to drop the calls made so far,
    // before a test that compares the whole log.
    for (const auto& [method, args] : std::exchange(bridge.calls, {})) {
      std::string list;
      for (const Bridge::Value& value : args) {
        if (!list.empty()) list += ", ";
        std::visit([&](const auto& held) { list += Written(held); }, value);
      }
      wire.push_back(fmt::format("{}({})", method, list));
    }
    return wire;
  }

  QVApp& sdk = QVApp::Instance();
  std::vector<bool> outcomes;

 private:
  static std::string Written(std::monostate) { return "null"; }
  static std::string Written(const std::string& text) { return "'" + text + "'"; }
  // Takes what the two overloads above don't, such as flags and numbers. A string would match here
  // as well, but the plain overload wins over a template, which keeps its single quotes.
  static std::string Written(auto value) { return PrintToString(value); }
};

// One request can make two calls: an interstitial first asks whether one is available, and an
// event with a token is also sent as a plain event with null. A number travels as text, a key and
// its value are joined by "#%#", and an empty report sends an empty string, not null.
TEST_F(PublisherSdk, SpeaksTheWireProtocol) {
  QVApp::Instance().ShowBanner(true);
  sdk.ShowNativeAd();
  sdk.ShowInterstitialAd();
  sdk.ShowIncentivizedAd({});
  sdk.AnalyticsCustomWithEventToken("E", "T");
  sdk.AnalyticsCustomSingleParam("E", 3);
  sdk.AnalyticsCustom("E", "k", "v");
  Report("E", {});
  sdk.SyncNetIapProducts({});
  sdk.IapBuy("gift", {});
  sdk.JumpMoreGame();
  EXPECT_THAT(Wire(),
              ElementsAre("GetAppActivity()", "ShowBanner(true, 'Banner')", "ShowNativeAd('NativeAd', 0)",
                          "IsInterstitialAdAvailableForTag('Interstitial')",
                          "ShowInterstitialAdForTag('Interstitial')",
                          "ShowIncentivizedAdForTag('Incentivized')", "AnalyticsCustom('E', null)",
                          "AnalyticsCustomWithEventToken('E', 'T')", "AnalyticsCustomSingleParam('E', '3')",
                          "AnalyticsCustom('E', 'k#%#v')", "AnalyticsCustom('E', '')",
                          "SyncNetIapProducts('')", "RequestBuy('gift')", "JumpLeisureSubject()"));
}

// The parameters stay in the order given, "z" before "a". 0.1f must not show its widened digits,
// 2e17 must not turn into an exponent, and an empty value keeps its name with nothing after the
// equals sign.
TEST_F(PublisherSdk, AnalyticsValuesKeepTheirOrderAndTextForms) {
  Report("E", {{"z", 0.1f}, {"a", 2e17}, {"on", true}, {"none", {}}, {"time", FromSeconds(90)}});
  EXPECT_THAT(bridge.Events("E"), ElementsAre("z=0.1 a=200000000000000000 on=True none= time=00:01:30"));
}

TEST_F(PublisherSdk, DisablingAdsSparesOnlyTheRewardedOnes) {
  sdk.SetAdsDisable(true);
  Wire();
  sdk.ShowBanner(true);
  // With ads disabled the callback still runs, and inside the call, since no message will ever
  // come to trigger it. A caller waiting for the ad to end would otherwise hang.
  sdk.ShowInterstitialAd([&] { outcomes.push_back(true); });
  EXPECT_THAT(outcomes, SizeIs(1));
  EXPECT_FALSE(sdk.IsNativeAdReady());
  EXPECT_TRUE(sdk.IsIncentivizedAdAvailable());
  EXPECT_THAT(Wire(), ElementsAre("IsIncentivizedAdAvailableForTag('Incentivized')"));
}

TEST_F(PublisherSdk, AnInterstitialIsSilentAndCompletesOnceAtItsClose) {
  // The callback samples the volume, so the single `true` below proves that the sound is back
  // before the game is told.
  sdk.ShowInterstitialAd([&] { outcomes.push_back(audio.listenerVolume == 1); });
  Receive(kShown);
  EXPECT_EQ(audio.listenerVolume, 0);
  EXPECT_THAT(outcomes, IsEmpty());
  Receive(kClosed);
  Receive(kClosed);
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(PublisherSdk, ARewardedAdCompletesOnceInWhicheverOrderItsMessagesCome) {
  const struct {
    std::string_view first, last;
    bool earned;
  } cases[] = {{kEarned, kClosed, true},
               {kMissed, kClosed, false},
               {kClosed, kEarned, true},
               {kClosed, kMissed, false}};
  for (const auto& [first, last, earned] : cases) {
    outcomes.clear();
    sdk.ShowIncentivizedAd([](bool) { ADD_FAILURE() << "the next request replaces this one"; });
    sdk.ShowIncentivizedAd(Record());
    Receive(kShown);
    Receive(first);
    // One second is short of the two-second limit after a close, so a lone first message must
    // still leave the request open.
    Wait(1);
    EXPECT_THAT(outcomes, IsEmpty());
    Receive(last);
    EXPECT_THAT(outcomes, ElementsAre(earned)) << first << ", " << last;
    // Runs past that limit, to show that a settled ad isn't failed afterwards by the timer.
    Wait(3);
    EXPECT_THAT(outcomes, SizeIs(1));
  }
}

TEST_F(PublisherSdk, WithNoReportARewardedAdFailsTwoGameSecondsAfterItsClose) {
  sdk.ShowIncentivizedAd(Record());
  Receive(kShown);
  Receive(kClosed);
  // Five seconds at scale 0 must not count, as the limit is in game time. After that 1.9 seconds
  // are too few, and 1.9 + 0.2 = 2.1 are enough.
  Time::scale = 0;
  Wait(5);
  Time::scale = 1;
  Wait(1.9f);
  EXPECT_THAT(outcomes, IsEmpty());
  Wait(0.2f);
  EXPECT_THAT(outcomes, ElementsAre(false));
}

// Text that can't be parsed fails and leaves the earlier list alone. Parsed text with bad entries,
// here a number and an object without an id, also fails, yet its good entries replace the list:
// {z, a} becomes {b}. The order is that of the text, not of the alphabet.
TEST_F(PublisherSdk, TheProductListKeepsItsOrderAndSurvivesBadAnswers) {
  const struct {
    const char* json;
    bool success;
    std::vector<std::string> ids;
  } steps[] = {
      {R"({"z": {"productId": "z", "micros": 5}, "a": {"productId": "a"}})", true, {"z", "a"}},
      {"{broken", false, {"z", "a"}},
      {R"({"b": {"productId": "b"}, "c": 7, "d": {}})", false, {"b"}},
  };
  for (const auto& [json, success, ids] : steps) {
    sdk.SyncNetIapProducts(Record());
    Receive("callback_updateProductIdentifiers", json);
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(success)) << json;
    std::vector<std::string> listed;
    for (const IapProduct& product : sdk.IapProdcuts()) listed.push_back(product.productId);
    EXPECT_EQ(listed, ids);
  }
}

TEST_F(PublisherSdk, OnlyACompletedPurchaseIsRemembered) {
  // Being strict, the mock fails the test on a call that wasn't announced, so each purchase must
  // answer once and with exactly these arguments.
  StrictMock<MockFunction<void(bool, std::string_view, std::string_view)>> bought;
  EXPECT_CALL(bought, Call(false, "gift", ""));
  sdk.IapBuy("gift", bought.AsStdFunction());
  Receive("callback_failedTransaction");
  EXPECT_THAT(settings.values, IsEmpty());

  EXPECT_CALL(bought, Call(true, "gift", "receipt"));
  sdk.IapBuy("gift", bought.AsStdFunction());
  Receive("callback_completeTransaction", "receipt");
  // Looks at `flushed` and not `values`: the purchase has to be written out, with the product id
  // as its key.
  EXPECT_EQ(settings.flushed["gift"], Settings::Value(1));
}

TEST_F(PublisherSdk, TheStandaloneStubSucceedsInsideTheCall) {
  // Drops what the fixture has logged so far, so that the empty log at the end speaks for the stub
  // alone.
  Wire();
  QVBaseImp& stub = Object::Create("Stub").Add<QVStandaloneImp>();
  stub.ShowIncentivizedAd(Record());
  stub.SyncNetIapProducts(Record());
  EXPECT_THAT(outcomes, ElementsAre(true, true));
  EXPECT_THAT(stub.IapProdcuts(),
              ElementsAre(Field(&IapProduct::price, "$30.00"), Field(&IapProduct::price, "$150.00")));
  EXPECT_FALSE(stub.HasGettedADRewards);
  EXPECT_THAT(Wire(), IsEmpty());
}

}  // namespace
}  // namespace sb
