#include "playtest/rig.h"

#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "desktop/render/gl.h"

namespace sb {
namespace {

// The GL driver keeps what it sets up for the life of the process and lets go of its library before the leak
// check looks, which then sees its start-up allocations as leaks of ours.
struct HiddenFromLeakCheck {
#if defined(__SANITIZE_ADDRESS__)
  HiddenFromLeakCheck() { __lsan_disable(); }
  ~HiddenFromLeakCheck() { __lsan_enable(); }
#endif
};

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "spellbloom-XXXXXX";
  if (!mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Rig::Rig(const Options& options)
    : app_(AppOptions(options)), pilot_(options.framesPerSecond), seed_(options.seed) {
  pilot_.Frame();
}

App::Options Rig::AppOptions(const Options& options) {
  return {.dataFolder = options.dataFolder.empty() ? temporary_.emplace().path() : options.dataFolder,
          .configFile = options.configFile,
          .debug = options.debug,
          .seed = options.seed,
          .language = options.language,
          .virtualClock = true};
}

Renderer& Rig::renderer(Renderer::Edges edges) {
  if (renderer_) return *renderer_;
  [[maybe_unused]] const HiddenFromLeakCheck driver;
  window_.emplace(Window::Mode::Offscreen);
  return renderer_.emplace(AssetFolder(), edges);
}

void Rig::Draw() {
  Renderer& painter = renderer();
  painter.Draw(window_->sizeInPixels());
  window_->Present();
  glFinish();
}

std::set<std::string> Rig::Shot(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  SavePng(renderer().Capture(kShotSize), file);
  return renderer().TakeProblems();
}

}  // namespace sb
