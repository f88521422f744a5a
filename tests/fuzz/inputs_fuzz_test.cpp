// Damaged copies of everything the game reads from outside: the save file, the settings, the configuration
// file, the store's product list and the cloud's answers. Each is read and then played with; what cannot be
// used must be refused with a clear line, never with a crash or a hang. SPELLBLOOM_FUZZ_ROUNDS multiplies
// the number of inputs tried, for a longer search than a test run allows.
#include <fstream>

#include "desktop/app.h"
#include "desktop/services/configuration.h"
#include "desktop/services/settings_file.h"
#include "game/ads/interstitial_policy.h"
#include "game/core/cloud.h"
#include "game/core/save_file.h"
#include "game/sdk_bridge/iap_product.h"
#include "game/sdk_bridge/qv_base_imp.h"
#include "playtest/autoplay.h"
#include "playtest/rig.h"
#include "support/game_test.h"
#include "support/mutator.h"

namespace sb {
namespace {

using namespace testing;

// Records from a new player's to one who has seen every stage.
std::vector<std::string> Records() {
  std::vector<std::string> records = {Serialize(Data{})};
  for (const int stage : {2, 4, 6}) {
    Data record;
    record.FirstPlay = false;
    record.EndFirstPlay = record.Tutorial_Gem = record.Agree = true;
    record.Stage = stage;
    record.Coin = 12345.5 * stage;
    record.EarthSpike_Purchase = record.ShadowBeam_Purchase = stage > 2;
    record.MagicBall_count = stage;
    record.MagneticItem_MaxTime = DateTime(std::chrono::local_days{std::chrono::year{2026} / 3 / 14});
    record.Date = "14";
    records.push_back(Serialize(record));
  }
  return records;
}

class Fuzz : public GameTest {
 protected:
  // Starts the game and plays a little at home and in the record's stage, or fails the test. A run that is
  // played goes past the start panel, so that the spells and the crowd meet the record's numbers.
  void PlayAWhile(bool run = false) {
    Launch();
    Scene("HomeScene");
    Wait(1);
    Call("OpenControlPanel::Open_ControlPanel");
    Wait(0.5f);
    if (const int stage = std::min(Database::data.Stage, 6); stage >= 1) {
      Scene("Stage" + std::to_string(stage));
      if (run) {
        Autoplay(*this).Play(5);
      } else {
        Wait(2);
      }
    }
  }
};

TEST_F(Fuzz, TheSaveFile) {
  Mutator inputs(Records(), 1);
  for (int round = 0; round < FuzzRounds(3000); ++round) {
    const std::string input = inputs.Next();
    std::string error;
    if (const std::optional<Data> record = Deserialize(input, &error)) {
      EXPECT_EQ(Serialize(Deserialize(Serialize(*record)).value()), Serialize(*record)) << input;
    } else {
      EXPECT_THAT(error, Not(IsEmpty())) << input;
    }
  }
  for (int round = 0; round < FuzzRounds(30); ++round) {
    std::string input = inputs.Next();
    // Most damaged records are refused whole; half the rounds play one that loads, where a number that the
    // simulation cannot take would show.
    const bool loads = round % 2 == 0;
    for (int tries = 0; loads && tries < 100 && !Deserialize(input); ++tries) input = inputs.Next();
    SCOPED_TRACE(input.substr(0, 2000));
    files.files = {{std::string(kSaveFile), input}};
    log.errors.clear();
    PlayAWhile(loads);
    if (!Deserialize(input)) {
      EXPECT_THAT(log.errors, Contains(StartsWith("Something went wrong while reading data : ")));
    }
  }
}

TEST_F(Fuzz, TheSettings) {
  Mutator inputs({R"({"BGsound_volume": -20.5, "EffectSound_Volume": 0.0, "BGM_Mute": 1, "Effect_Mute": 0,
                      "Language": "Korean", "[AdsDisable]": 1, "spellbloom.no_ads": 1})",
                  R"({"Language": "Japanese", "BGsound_volume": -80.0})"},
                 2);
  for (int round = 0; round < FuzzRounds(1500); ++round) {
    const std::string input = inputs.Next();
    SCOPED_TRACE(input.substr(0, 2000));
    FakeFiles disk;
    disk.files = {{"settings.json", input}};
    FakeLog errors;
    SettingsFile read(disk, errors, {"Korean", "Japanese"});
    // Either the whole file is set aside, or each value it cannot keep is named.
    if (!disk.files.contains("settings.json")) {
      EXPECT_THAT(
          errors.errors,
          ElementsAre(AllOf(StartsWith("The settings cannot be read, so they start afresh (settings.json: "),
                            EndsWith("set aside as settings.json.damaged)"))));
    } else {
      EXPECT_THAT(errors.errors, Each(StartsWith("settings.json: \"")));
    }
    read.Set("Written", 1);
    read.Flush();
    FakeLog again;
    const SettingsFile reread(disk, again, {"Korean", "Japanese"});
    EXPECT_THAT(again.errors, IsEmpty());
    EXPECT_EQ(reread.Get("Written", 0), 1);
    if (round % 50 == 0) {
      for (const std::string_view key :
           {"BGsound_volume", "EffectSound_Volume", "BGM_Mute", "Effect_Mute", "Language", "[AdsDisable]"}) {
        if (const auto value = reread.Find(key)) settings.values[std::string(key)] = *value;
      }
      PlayAWhile();
    }
  }
}

TEST(FuzzOnDisk, TheConfigurationFile) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "config.json";
  Mutator inputs({R"({"edition": "PURE", "adFill": false, "signIn": true, "applicationId": "spellbloom",
                      "remoteConfig": {"CheckVersion": 2.5, "UpdateType": "strong"}, "editionTag": "cn_taptap",
                      "privacyPages": {"Korean": "https://example.com/ko"}})",
                  R"({"server": "http://localhost:8080/game", "socialFolder": "boards"})"},
                 3);
  int accepted = 0;
  for (int round = 0; round < FuzzRounds(1000); ++round) {
    const std::string input = inputs.Next();
    SCOPED_TRACE(input.substr(0, 2000));
    std::ofstream(file, std::ios::trunc) << input;
    try {
      const Configuration configuration = ReadConfiguration(file, AssetFolder());
      // A launch is slow, so only some are played; none may reach a server.
      if (++accepted % 20 != 1 || !configuration.server.empty()) continue;
      const TemporaryFolder data;
      App app({.dataFolder = data.path(), .configFile = file, .virtualClock = true});
      Pilot pilot;
      pilot.Scene("HomeScene");
      pilot.Wait(1);
      app.world().Quit();
    } catch (const std::runtime_error& refusal) {
      EXPECT_THAT(refusal.what(), StartsWith(file.string() + ": ")) << input;
    }
  }
}

TEST_F(Fuzz, TheProductList) {
  Mutator inputs({std::string(kSampleProducts), R"({"a": {"productId": "a", "price": "1"}})"}, 4);
  Launch(Regular(), "HomeScene");
  for (int round = 0; round < FuzzRounds(1500); ++round) {
    const std::string input = inputs.Next();
    SCOPED_TRACE(input.substr(0, 2000));
    log.errors.clear();
    world->SendMessage(kSdkObjectName, "callback_updateProductIdentifiers", input);
    std::vector<IapProduct> products;
    if (!ReadProducts(input, products).empty()) {
      EXPECT_THAT(log.errors, SizeIs(1));
    }
    if (round % 100 == 0) Wait(0.5f);
  }
}

TEST_F(Fuzz, TheCloudAnswers) {
  Mutator policies(
      {R"({"Interstitial_Place": 2, "Interstitial_AfterOpenTime": 240, "Interstitial_CoolDownTime": 120,
                        "Interstitial_ON": true})",
       R"({"Interstitial_ON": false})"},
      5);
  for (int round = 0; round < FuzzRounds(1500); ++round) {
    const std::string input = policies.Next();
    SCOPED_TRACE(input.substr(0, 2000));
    log.errors.clear();
    Database::Initialize_Interstitial(input);
    Database::RestartInterstitialCooldown();
    EXPECT_EQ(log.errors.empty(), ParsePolicy(input).has_value());
  }
  Mutator copies(Records(), 6);
  for (int round = 0; round < FuzzRounds(15); ++round) {
    const std::string policy = policies.Next(), copy = copies.Next();
    SCOPED_TRACE(policy.substr(0, 2000) + "\n" + copy.substr(0, 2000));
    http.answer = {policy};
    log.errors.clear();
    Launch(Regular(), "HomeScene");
    Wait(5);
    if (!ParsePolicy(policy)) {
      EXPECT_THAT(log.errors, Contains("The cloud configuration is not an interstitial policy"));
    }
    social.copy = copy;
    CloudPanel& cloud = The<CloudPanel>();
    cloud.object().SetActive(true);
    cloud.ConfirmLoad();
    Wait(3);
    EXPECT_EQ(cloud.restored(), Deserialize(copy).has_value());
    PlayAWhile();
  }
}

}  // namespace
}  // namespace sb
