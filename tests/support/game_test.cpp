/*
 * Puts the fixtures together in two stages. The base fixture fills the service slots with fakes,
 * keeps typed references to them and makes an empty world; `Launch` then tears that world down and
 * boots the real scenes over the same fakes. Since the fake files outlive a launch, a saved record
 * passes from one launch to the next through them.
 */
#include "support/game_test.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/app.h"
#include "scenes/scenes.h"

namespace sb {
namespace {

// The cast holds because the slot was filled just above. The reference dangles once the slot is
// given another service.
template <class Fake, class Interface>
Fake& Install(std::unique_ptr<Interface>& service) {
  service = std::make_unique<Fake>();
  return static_cast<Fake&>(*service);
}

// Loaded once per process and language. Map nodes never move, so pointers handed out stay valid as
// languages are added. A file that will not open gives null and is tried again next time.
const Text::Terms* BundledTerms(std::string_view language) {
  static std::map<std::string, Text::Terms, std::less<>> loaded;
  if (const auto found = loaded.find(language); found != loaded.end()) return &found->second;
  std::ifstream file(AssetFolder() / "text" / (std::string(language) + ".json"));
  return file ? &(loaded[std::string(language)] = nlohmann::json::parse(file).get<Text::Terms>()) : nullptr;
}

}  // namespace

WorldTest::WorldTest()
    : log(Install<FakeLog>(fakes.log)),
      device(Install<FakeDevice>(fakes.device)),
      files(Install<FakeFiles>(fakes.files)),
      settings(Install<FakeSettings>(fakes.settings)),
      audio(Install<FakeAudio>(fakes.audio)),
      http(Install<FakeHttp>(fakes.http)),
      remoteConfig(Install<FakeRemoteConfig>(fakes.remoteConfig)),
      social(Install<FakeSocial>(fakes.social)),
      bridge(Install<FakeBridge>(fakes.bridge)),
      world(std::make_unique<World>()) {
  fakes.text = std::make_unique<Text>(BundledTerms, settings, device.language);
  Database::Reset();
}

// `Launch` replaces the `Text`, so only terms missed since the last launch count.
GameTest::~GameTest() { EXPECT_THAT(fakes.text->missing(), testing::IsEmpty()); }

void GameTest::Launch() {
  // Destroyed first, so that the old world is gone before the database is reset and the new world
  // is built.
  world.reset();
  Database::Reset();
  fakes.text = std::make_unique<Text>(BundledTerms, settings, device.language);
  world = std::make_unique<World>();
  AddScenes(*world);
  LoadScene(kFirstScene);
  Frame();
}

void GameTest::Launch(const Data& record) {
  // Goes through the files because `Launch()` resets the database in memory.
  Database::data = record;
  Database::SaveData();
  Launch();
}

void GameTest::Launch(const Data& record, std::string_view scene) {
  Launch(record);
  Scene(scene);
}

Data GameTest::Regular() {
  Data record;
  record.FirstPlay = false;
  record.EndFirstPlay = record.Tutorial_Gem = record.Confirm5Stage = true;
  return record;
}

bool GameTest::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(),
                             [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

}  // namespace sb
