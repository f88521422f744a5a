/*
 * Checks when the gate for interstitials opens and which downloads may change its policy. StartHub
 * builds the Database with a first answer, DownloadAtHome fetches a later one on that same
 * Database and so needs StartHub before it, and RearmInterstitial starts a new cool-down.
 * InterstitialDue is then read on both sides of the expected moment.
 */
#include "game/ads/interstitial_policy.h"
#include "support/game_test.h"

namespace sb {
namespace {

using namespace testing;

class InterstitialSchedule : public WorldTest {
 protected:
  void StartHub(std::string policy) {
    http.answer = {std::move(policy)};
    Build([] { Object::Create("Hub").Add<Database>(); });
    Frame();
    Frame();
  }

  void DownloadAtHome(Http::Answer answer) {
    http.answer = std::move(answer);
    Database::DB->Run(DownloadHomePolicy());
    Frame();
  }

  // Looks half a second before the time and again 1.1 seconds after it: for 20 seconds, closed at
  // 19.5 and open at 21.1.
  void ExpectGateToOpenIn(float seconds) {
    Wait(seconds - 0.5f);
    EXPECT_FALSE(Database::InterstitialDue());
    Wait(1.6f);
    EXPECT_TRUE(Database::InterstitialDue());
  }
};

TEST_F(InterstitialSchedule, OpensAfterTheDelayEvenWhilePaused) {
  StartHub(R"({"Interstitial_AfterOpenTime": 20, "Interstitial_Place": 2})");
  EXPECT_THAT(http.paths, ElementsAre("/api/game/v1/config/cloudconfig/spellbloom"));
  // The answer gives just the place and the delay; the 120 and the true are defaults.
  EXPECT_EQ(Database::Interstitial, (Interstitial_Data{2, 20, 120, true}));
  Time::scale = 0;
  ExpectGateToOpenIn(20);
  Database::data.Interstitial_RemoveAD = true;
  EXPECT_FALSE(Database::InterstitialDue());
}

TEST_F(InterstitialSchedule, AnAdReplacesTheDelayAndTheLatestCoolDownCounts) {
  StartHub(R"({"Interstitial_AfterOpenTime": 10, "Interstitial_CoolDownTime": 12})");
  Database::RearmInterstitial();
  Wait(5);
  // The first cool-down would end 7 seconds from here, so the check at 11.5 seconds catches a gate
  // that still follows it.
  Database::RearmInterstitial();
  ExpectGateToOpenIn(12);
  Wait(3);
  EXPECT_THAT(log.lines, Contains("InterstitialAD 준비 완료").Times(1));
}

TEST_F(InterstitialSchedule, TheHomeDownloadChangesThePolicyButNoRunningWait) {
  StartHub(R"({"Interstitial_CoolDownTime": 10})");
  Database::RearmInterstitial();
  DownloadAtHome({R"({"Interstitial_CoolDownTime": 3, "Interstitial_AfterOpenTime": 0})"});
  EXPECT_THAT(http.paths.back(), EndsWith("/spellbloom-home"));
  // The wait already running keeps its 10 seconds; the new 3 apply from the next rearm.
  ExpectGateToOpenIn(10);
  Database::RearmInterstitial();
  ExpectGateToOpenIn(3);
  DownloadAtHome({R"({"Interstitial_ON": false})"});
  EXPECT_FALSE(Database::InterstitialDue());
}

TEST_F(InterstitialSchedule, AClockPutBackHoldsNoGateLongerThanItWasSetFor) {
  StartHub(R"({"Interstitial_AfterOpenTime": 20, "Interstitial_CoolDownTime": 12})");
  // A gate that trusted the stored end alone would now stay shut for a day. It opens early
  // instead, as it does below after about 3 of its 12 seconds.
  device.now -= std::chrono::days(1);
  Wait(1.1f);
  EXPECT_TRUE(Database::InterstitialDue());

  Database::RearmInterstitial();
  Wait(2);
  device.now -= std::chrono::hours(1);
  Wait(1.1f);
  EXPECT_TRUE(Database::InterstitialDue());
}

TEST(InterstitialPolicy, ANumberBeyondTheDoublesIsTheFarthestItCouldBe) {
  const std::optional<Interstitial_Data> policy =
      ParsePolicy(R"({"Interstitial_CoolDownTime": 1e400, "Interstitial_AfterOpenTime": -1.8e308})");
  ASSERT_TRUE(policy);
  EXPECT_EQ(policy->Interstitial_CoolDownTime, 1e9);
  EXPECT_EQ(policy->Interstitial_AfterOpenTime, -1e9);
}

TEST_F(InterstitialSchedule, WhatIsNoPolicyIsLoggedAndChangesNothing) {
  StartHub(R"({"Interstitial_Place": 3})");
  // No body, empty text, a web page, an array, an object without policy keys, and a mistyped
  // field. The last also carries a valid place 2, which must not be taken over on its own.
  const Http::Answer answers[] = {{std::nullopt, "timed out"},
                                  {""},
                                  {"<html>"},
                                  {"[]"},
                                  {R"({"error": 404})"},
                                  {R"({"Interstitial_Place": 2, "Interstitial_ON": "yes"})"}};
  for (const Http::Answer& answer : answers) {
    log.errors.clear();
    DownloadAtHome(answer);
    EXPECT_THAT(log.errors, SizeIs(1)) << answer.body.value_or("");
    EXPECT_EQ(Database::Interstitial, Interstitial_Data{3});
  }
}

}  // namespace
}  // namespace sb
