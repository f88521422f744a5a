// One launch of the real game on a virtual clock, with a pilot to play it and a renderer for when it is asked
// to draw.
#pragma once

#include <optional>

#include "desktop/app.h"
#include "desktop/render/renderer.h"
#include "desktop/window.h"
#include "playtest/pilot.h"

namespace sb {

// Removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class Rig {
 public:
  struct Options {
    std::filesystem::path dataFolder;  // empty: a temporary one
    std::filesystem::path configFile;
    uint64_t seed = 1;
    int framesPerSecond = 80;
    std::string language;  // empty: English, or what was chosen in the settings
    bool debug = false;
  };

  static constexpr glm::ivec2 kShotSize{540, 960};

  // Runs the first frame, so the first scene stands.
  explicit Rig(const Options& options);

  World& world() { return app_.world(); }
  Pilot& pilot() { return pilot_; }
  uint64_t seed() const { return seed_; }
  // OpenGL starts at the first call, whose `edges` hold from then on.
  Renderer& renderer(Renderer::Edges edges = Renderer::Edges::Smooth);

  // Draws a frame into the window, as the game's own loop does, and waits until it is done.
  void Draw();
  // Writes a PNG, and returns what could not be drawn as asked.
  std::set<std::string> Shot(const std::filesystem::path& file);

 private:
  App::Options AppOptions(const Options& options);

  std::optional<TemporaryFolder> temporary_;
  App app_;
  Pilot pilot_;
  uint64_t seed_;
  std::optional<Window> window_;
  std::optional<Renderer> renderer_;
};

}  // namespace sb
