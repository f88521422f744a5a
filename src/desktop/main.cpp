/*
 * Starts the game: reads the command line, builds the sound, window and renderer around the app,
 * runs the main loop and turns any failure into a message and an exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "desktop/app.h"
#include "desktop/audio/mixer.h"
#include "desktop/main_loop.h"
#include "desktop/render/renderer.h"
#include "desktop/version.h"
#include "desktop/window.h"

namespace sb {
namespace {

constexpr glm::ivec2 kIconSize{128, 128};

void Play(App::Options options) {
  CatchQuitSignals();
  options.audio = MakeMixer(AssetFolder() / "sounds");
  // Declared before the app so that they are destroyed after it, the renderer before the window.
  std::optional<Window> window;
  std::optional<Renderer> renderer;
  // The hook fills both locals by reference. It must have run by the time the app is constructed,
  // because the main loop's call dereferences them.
  options.beforeLaunch = [&] {
    window.emplace(Window::Mode::Desktop).SetIcon(RasterizeSvg(AssetFolder() / "icons/app.svg", kIconSize));
    renderer.emplace(AssetFolder(), Renderer::Edges::SmoothIfCheap);
  };
  App app(std::move(options));
  RunMainLoop(app, *window, *renderer);
  // Runs while the window and renderer still exist.
  app.world().Quit();
}

// The folder that the game would use here, as the environment has it.
std::string DataFolderHelp() {
  try {
    return fmt::format("Where progress is kept (default: {})", DefaultDataFolder().string());
  } catch (const std::runtime_error&) {
    return "Where progress is kept (needed here: there is no home folder)";
  }
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) try {
  sb::App::Options options;
  CLI::App cli("Spellbloom: a small mage, an endless field, and spells that cast themselves.", "spellbloom");
  cli.add_option("--data-dir", options.dataFolder, sb::DataFolderHelp())->type_name("DIR");
  cli.add_option("--config", options.configFile, "A JSON configuration file")->type_name("FILE");
  cli.add_flag("--debug", options.debug, "Show the developers' tools");
  cli.set_version_flag("--version", fmt::format("Spellbloom {}", sb::BuildVersion()));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return cli.exit(request);
  }
  sb::Play(std::move(options));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "spellbloom: {}\n", error.what());
  return EXIT_FAILURE;
}
