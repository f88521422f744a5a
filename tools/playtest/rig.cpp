#include "playtest/rig.h"

#include <cstdlib>

#include "desktop/render/gl.h"

namespace sb {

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
  if (!window_) window_.emplace(Window::Mode::Offscreen);
  if (!renderer_) renderer_.emplace(AssetFolder(), edges);
  return *renderer_;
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
