// The app over its real services, in a temporary folder.
#include "desktop/app.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "desktop/services/analytics_log.h"
#include "desktop/services/disk_files.h"
#include "desktop/services/stand_ins.h"
#include "game/sdk_bridge/sample.h"
#include "playtest/rig.h"
#include "support/game_test.h"

namespace sb {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Gives each test an empty folder of its own, and starts the app in it as often as the test asks.
class DesktopApp : public Test, public Pilot {
 protected:
  // Ends the running app before anything else, so a second launch finds only what the first left
  // on disk.
  void Launch(std::string_view configuration = "{}") {
    app.reset();
    Put("config.json", configuration);
    app.emplace(App::Options{
        .dataFolder = folder, .configFile = folder / "config.json", .debug = true, .virtualClock = true});
  }

  // The stream is a temporary that closes with the statement, so the bytes can be read back at
  // once.
  void Put(std::string_view name, std::string_view bytes) { std::ofstream(folder / name) << bytes; }
  // A missing file reads as "(none)", which makes a failed comparison show what happened.
  std::string Read(std::string_view name) { return ReadFile(folder / name).bytes.value_or("(none)"); }
  // Works only while the demo scene is loaded, because the object found is used unchecked.
  static std::string DemoLog() { return FindNamed("SdkDemo")->Need<sample>().cclogText_Text->text(); }

  const TemporaryFolder temporary;
  // The order of these members matters: the path comes from the folder above it, and the app,
  // declared last, is destroyed first, while its folder still exists.
  const fs::path folder = temporary.path();
  std::optional<App> app;
};

TEST_F(DesktopApp, ProgressAndSettingsOutliveTheLaunch) {
  Launch();
  Database::Coin.Set(42);
  services().settings->Set("whole", 1);
  services().settings->Set("real", 1.f);
  app->world().Quit();

  Launch();
  EXPECT_EQ(Database::data.Coin, 42);
  EXPECT_EQ(services().settings->Get("whole", 0), 1);
  // A real with a whole value is the awkward case, because written without a point it would look
  // like an integer.
  EXPECT_EQ(services().settings->Get("real", 0.f), 1);
  EXPECT_THAT(Read("analytics.jsonl"), StartsWith(R"({"event": "Login", "parameters": "eventId#%#Login"})"
                                                  "\n"));
}

// The player's file is damaged before both launches, so the second must find the name ending in 1
// taken and go on to 2 instead of replacing the first copy.
TEST_F(DesktopApp, NoDamagedFileIsEverOverwritten) {
  Put("settings.json", "zeroth");
  for (const char* damage : {"first", "second"}) {
    Put("TempUser_DATA", damage);
    Launch();
  }
  EXPECT_EQ(Read("settings.json.unreadable-1"), "zeroth");
  EXPECT_EQ(Read("TempUser_DATA.unreadable-1"), "first");
  EXPECT_EQ(Read("TempUser_DATA.unreadable-2"), "second");
}

// Caps the size of files at 10 bytes, so that a write of 100 breaks off part of the way through.
TEST_F(DesktopApp, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  Put("file", "old");
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit; a lowered hard limit could not be raised again without privileges.
  const rlimit tiny{10, usual.rlim_max};
  // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
  // the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const std::string error = DiskFiles(folder).Write("file", std::string(100, 'x'), Files::Durability::Quick);
  // Lifted before the checks, so that the test's own output isn't cut off as well.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_NE(error, "");
  EXPECT_EQ(Read("file"), "old");
  // Only "file" may remain: a half-written temporary left beside it would make two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(DesktopApp, RefusesADataFolderThatIsTakenOrUnusable) {
  // Holds the folder's lock as another running copy would.
  const FolderLock otherCopy(folder);
  EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  // The refusal has to come before the app writes any progress.
  EXPECT_FALSE(fs::exists(folder / "TempUser_DATA"));
  // `Launch` wrote config.json before it failed, and a folder can't be made beneath a regular
  // file.
  EXPECT_THAT([&] { FolderLock(folder / "config.json/data"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("data folder")));
}

// Each row pairs a bad text with what the message must name: the line for broken JSON, otherwise
// the full key, down to the nested one.
TEST_F(DesktopApp, ABadConfigurationIsRefusedByFileAndKey) {
  // Some rows are near misses. 1e39 is a valid JSON number but beyond a float's range of about
  // 3.4e38, and in the second server row "localhost" is only the user name before the @, not the
  // host.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n  oops", "line 2"},
      {"[]", "must be a JSON object"},
      {R"({"adFil": true})", "adFil"},
      {R"({"adFill": 1})", "adFill"},
      {R"({"server": "http://example.com"})", "server"},
      {R"({"server": "http://localhost@example.com"})", "server"},
      {R"({"applicationId": "../admin"})", "applicationId"},
      {R"({"remoteConfig": {"CheckVersion": "2"}})", "remoteConfig.CheckVersion"},
      {R"({"remoteConfig": {"CheckVersion": 1e39}})", "remoteConfig.CheckVersion"},
      {R"({"remoteConfig": {"CheckVersion": -1}})", "remoteConfig.CheckVersion"},
      {R"({"remoteConfig": {"UpdateType": "sometimes"}})", "remoteConfig.UpdateType"},
      {R"({"editionTag": "whatever"})", "editionTag"},
      {R"({"privacyPages": {"Korean": "--help"}})", "privacyPages.Korean"},
  };
  for (const auto& [json, named] : cases) {
    // Copies the bound name into the lambda, since not every compiler lets a lambda capture a
    // structured binding directly.
    const auto launch = [&, json = json] { Launch(json); };
    EXPECT_THAT(launch, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("config.json"), HasSubstr(named))));
  }
}

// Opening a pipe that has no writer would wait forever, and the zeros never end, so the kind of
// file has to be checked before it is read.
TEST_F(DesktopApp, AConfigurationThatIsNoFileIsRefusedAtOnce) {
  const fs::path pipe = folder / "pipe.json", zeros = folder / "zeros.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", zeros);
  for (const fs::path& file : {pipe, zeros}) {
    EXPECT_THAT(
        [&] { ReadConfiguration(file, AssetFolder()); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), HasSubstr("not a regular file"))));
  }
}

TEST_F(DesktopApp, TheConfigurationReachesTheServices) {
  Launch(
      R"({"remoteConfig": {"CheckVersion": 2.5}, "editionTag": "CN_TapTap", "adFill": false, "signIn": false,
             "privacyPages": {"Korean": "https://example.com/ko"}})");
  EXPECT_EQ(services().remoteConfig->GetFloat("CheckVersion", 0), 2.5f);
  // A key that the configuration leaves out falls back to the caller's default.
  EXPECT_EQ(services().remoteConfig->GetString("UpdateType", "none"), "none");
  EXPECT_THAT(services().edition.privacyPages, Contains(Pair("Korean", "https://example.com/ko")));
  // Whatever pages are configured, each language also needs its page among the assets.
  for (const auto& [language, url] : services().edition.privacyPages) {
    EXPECT_TRUE(fs::exists(AssetFolder() / "privacy" / (language + ".html"))) << language;
  }
  Scene("SdkDemo");
  Tap("Button_RewardAd");
  // One text shows three settings at work: the edition's logo, the ad that isn't there and the
  // sign-in that doesn't happen.
  EXPECT_THAT(DemoLog(), AllOf(HasSubstr("ShowTapTapLogo"), HasSubstr("is not loaded"),
                               Not(HasSubstr("Login success"))));
}

TEST_F(DesktopApp, ThePlaceholderAdStopsTheGameAndPaysOnlyWhenWatched) {
  Launch();
  Scene("SdkDemo");
  Tap("Button_RewardAd");
  const double opened = Time::realNow;
  // The wait passes 2 seconds while the ad is open, yet the game's clock must not move.
  Wait(2);
  EXPECT_EQ(Time::realNow, opened);
  EXPECT_FALSE(CanTap("Button_Clear"));
  // Makes 3.2 seconds in all, by which time the ad has run out and the reward has come before the
  // close.
  Wait(1.2f);
  EXPECT_THAT(DemoLog(),
              EndsWith("AD Display!\nReceive award\nAD Close!\nReward video play is ends!  Result :True"));

  Tap("Button_RewardAd");
  // Closed before its time, so the same callbacks arrive with no reward and a false result.
  Tap("AdPlaceholder::Close");
  Frame();
  EXPECT_THAT(DemoLog(), EndsWith("No reward!\nAD Close!\nReward video play is ends!  Result :False"));

  // Empties the log, so that the next check can also pin down how it starts.
  Tap("Button_Clear");
  Tap("Button_InterstitialAd");
  Wait(3.2f);
  EXPECT_THAT(DemoLog(), AllOf(StartsWith("InterstitialAd loaded"),
                               EndsWith("AD Display!\nAD Close!\nInterstitialAd play is ends!")));
  // Shows that the clock runs again once the ads are gone.
  EXPECT_GT(Time::realNow, opened);
}

TEST_F(DesktopApp, TheSocialServiceKeepsBestScoresAndACopyForWhoeverSignsIn) {
  LocalSocial social(folder / "social", true);
  std::vector<bool> outcomes;
  const auto record = [&](bool success) { outcomes.push_back(success); };
  // Nobody is signed in yet, so this copy is refused: it is the one false among the outcomes.
  social.SaveCopy("too early", record);
  social.SignIn(record);
  // Lets the sign-in complete before the calls that depend on it.
  social.Poll(0);
  social.ReportScore("stage1", 90, record);
  // A lower score still reports success, but the board keeps 90.
  social.ReportScore("stage1", 40, record);
  const std::string progress = Serialize({.Coin = 1500});
  social.SaveCopy(progress, record);
  std::optional<std::string> copy;
  social.LoadCopy([&](auto bytes) { copy = bytes; });
  social.Poll(0);
  EXPECT_THAT(outcomes, ElementsAre(false, true, true, true, true));
  EXPECT_EQ(copy, progress);
  EXPECT_THAT(Read("social/leaderboards.json"), HasSubstr(R"("stage1": 90)"));
}

TEST_F(DesktopApp, TheLocalProfileSignsInAtLaunchUnlessTheConfigurationSaysNo) {
  for (const bool allowed : {true, false}) {
    Launch(allowed ? "{}" : R"({"signIn": false})");
    // The sign-in is checked after one frame of the game, not straight after the launch.
    app->world().Frame(0.01f);
    EXPECT_EQ(services().social->signedIn(), allowed);
  }
}

TEST_F(DesktopApp, TheAnalyticsFileIsRotatedAndKeepsTheNewest) {
  // A line takes 40 to 42 bytes, so 200 of them come to 8290 and the limit of 1000 is passed
  // several times over.
  AnalyticsLog log(folder, 1000);
  for (int i = 0; i < 200; ++i) {
    log.Add("event" + std::to_string(i), std::nullopt);
    log.Flush();
  }
  // The older file goes first, so the newest event ends the joined text. Two files of at most 1000
  // bytes bound its size.
  const std::string kept = Read("analytics.jsonl.1") + Read("analytics.jsonl");
  EXPECT_THAT(kept,
              AllOf(SizeIs(AllOf(Gt(1000u), Le(2000u))), EndsWith("\"event199\", \"parameters\": null}\n")));
}

TEST(SystemLanguage, ComesFromTheLocale) {
  // The language is matched as a whole code: "kok" is not Korean although it begins with "ko". In
  // a list the first entry counts, Taiwan differs from plain "zh", and an unknown locale gives
  // English.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "Portuguese"}, {"zh_TW.UTF-8", "Chinese (Taiwan)"},
      {"zh_CN", "Chinese"},          {"ko:en", "Korean"},
      {"kok_IN", "English"},         {"C.UTF-8", "English"}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace sb
