// The layers stand on each other in one order: platform, game, scenes, desktop. A file may include its own
// layer and those before it, and only the desktop speaks to the window, the graphics card, fonts and the
// network, so the rules run, and are tested, with none of them.
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "playtest/rig.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLayers[] = {"platform", "game", "scenes", "desktop"};

// The system headers that only the desktop may use.
const std::regex kDesktopOnly(R"(^(SDL|GLES|EGL|GL/|curl/|ft2build|freetype|fontconfig|httplib|CLI/))");

int RankOf(std::string_view layer) {
  const auto* found = std::ranges::find(kLayers, layer);
  return found == std::end(kLayers) ? -1 : static_cast<int>(found - std::begin(kLayers));
}

// Every include in the sources below `root/src` that reaches a later layer, as "file: included".
std::vector<std::string> Breaches(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> breaches;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const fs::path file = fs::relative(entry.path(), root / "src");
    const int rank = RankOf(file.begin()->string());
    if (!entry.is_regular_file() || rank < 0) continue;
    std::ifstream in(entry.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, match, include)) continue;
      const std::string included = match[2];
      const bool upwards = match[1] == "\"" && RankOf(included.substr(0, included.find('/'))) > rank;
      const bool device =
          match[1] == "<" && rank < RankOf("desktop") && std::regex_search(included, kDesktopOnly);
      if (upwards || device) breaches.push_back(file.string() + ": " + included);
    }
  }
  std::ranges::sort(breaches);
  return breaches;
}

TEST(Layers, NoSourceIncludesALaterLayerOrTheDevicesBelowTheDesktop) {
  EXPECT_THAT(Breaches(SPELLBLOOM_SOURCE_FOLDER), testing::IsEmpty());
}

TEST(Layers, TheCheckFindsEveryKindOfBreach) {
  TemporaryFolder root;
  const auto write = [&](const fs::path& file, const std::string& text) {
    fs::create_directories((root.path() / "src" / file).parent_path());
    std::ofstream(root.path() / "src" / file) << text;
  };
  write("platform/world/clock.h", "#include \"platform/world/math.h\"\n#include \"game/core/data.h\"\n");
  write("game/run/hud.cpp", "#include \"platform/ui/label.h\"\n  #  include \"scenes/kit/theme.h\"\n");
  write("game/run/sound.cpp", "#include <SDL2/SDL.h>\n#include <vector>\n");
  write("scenes/home/home.cpp", "#include \"game/core/hub.h\"\n#include \"desktop/app.h\"\n");
  write("desktop/app.cpp", "#include \"scenes/scenes.h\"\n#include <SDL.h>\n#include <curl/curl.h>\n");
  EXPECT_THAT(Breaches(root.path()),
              testing::ElementsAre("game/run/hud.cpp: scenes/kit/theme.h", "game/run/sound.cpp: SDL2/SDL.h",
                                   "platform/world/clock.h: game/core/data.h",
                                   "scenes/home/home.cpp: desktop/app.h"));
}

}  // namespace
}  // namespace sb
