// The fixtures that tests stand on. Both are pilots, so a test reads like a script: `Tap(...)`, `Wait(...)`.
#pragma once

#include <gmock/gmock.h>

#include "game/core/database.h"
#include "platform/world/random.h"
#include "playtest/pilot.h"
#include "support/fakes.h"

namespace sb {

// An empty world over fake services.
class WorldTest : public testing::Test, public Pilot {
 protected:
  WorldTest();

  Services fakes;
  FakeLog& log;
  FakeDevice& device;
  FakeFiles& files;
  FakeSettings& settings;
  FakeAudio& audio;
  FakeHttp& http;
  FakeRemoteConfig& remoteConfig;
  FakeSocial& social;
  FakeBridge& bridge;
  std::unique_ptr<World> world;
};

// The real game. A test fails if it showed a term that has no text.
class GameTest : public WorldTest {
 protected:
  ~GameTest() override;

  // Starts the app afresh on whatever the files hold; a second call is a restart.
  void Launch();
  void Launch(const Data& record);
  void Launch(const Data& record, std::string_view scene);
  // A player who is past the first play and the tutorial.
  static Data Regular();

  bool Shows(std::string_view text) const;

  // The first component of that type in the scene, shown or not.
  template <class T>
  static T& The() {
    for (const auto& object : World::Current().objects()) {
      if (T* found = object->Get<T>()) return *found;
    }
    throw std::runtime_error(std::string("the scene has no ") + typeid(T).name());
  }
};

}  // namespace sb
