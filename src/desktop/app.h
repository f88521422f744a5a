// One launch of the game with no window of its own: the services, the world and the first scene.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/services/devices.h"
#include "platform/world/world.h"

namespace sb {

class FolderLock;

// Beside the executable, or else in ../share/spellbloom/assets. Throws when there is none.
const std::filesystem::path& AssetFolder();
// $XDG_DATA_HOME/spellbloom
std::filesystem::path DefaultDataFolder();

class App {
 public:
  struct Options {
    std::filesystem::path dataFolder;  // empty: the player's own
    std::filesystem::path configFile;  // empty: the defaults
    bool debug = false;
    uint64_t seed = 1;
    std::string language;  // empty: the player's choice, or the system's
    // The date starts fixed and moves only with the frames, and links are logged instead of opened.
    bool virtualClock = false;
    std::unique_ptr<Audio> audio;  // null: silence
    ScreenSize screen;
    // For the rest of the host's set-up: runs once all of the above has proved good, before the game starts.
    std::function<void()> beforeLaunch;
  };

  // Starts the first scene, so the player's record is loaded on return. Throws a `std::runtime_error` of one
  // line for the player when the data folder, the configuration or an asset is unusable.
  explicit App(Options options);
  ~App();

  // The host runs its frames, and calls its `Quit` before dropping the app.
  World& world() { return *world_; }
  void SetScreenSize(int width, int height) { screen_ = {width, height}; }

 private:
  ScreenSize screen_;
  std::unique_ptr<FolderLock> lock_;
  Services services_;
  std::unique_ptr<World> world_;
};

}  // namespace sb
