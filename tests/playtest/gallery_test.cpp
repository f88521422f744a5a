// The gallery as CI runs it, on sittings small enough to show what it catches.
#include "playtest/gallery.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace sb {
namespace {

using testing::HasSubstr;

struct Taken {
  std::vector<nlohmann::json> lines;
  std::string failure;
};

Taken Take(const TemporaryFolder& folder, std::vector<Sitting> sittings) {
  Taken taken;
  std::ostringstream answers;
  try {
    WriteGallery({}, sittings, folder.path(), answers);
  } catch (const std::runtime_error& error) {
    taken.failure = error.what();
  }
  std::istringstream lines(answers.str());
  for (std::string line; std::getline(lines, line);) taken.lines.push_back(nlohmann::json::parse(line));
  return taken;
}

const nlohmann::json& Line(const Taken& taken, std::string_view picture) {
  const auto found =
      std::ranges::find_if(taken.lines, [&](const auto& line) { return line["picture"] == picture; });
  if (found == taken.lines.end()) throw std::runtime_error("no line for " + std::string(picture));
  return *found;
}

// One sitting that opens the shop and stumbles once: the other scenes and both kinds of sheet come anyway,
// and what went wrong, or was never shown, fails the gallery after all of it is written.
TEST(Gallery, PicturesEveryScenePanelAndSheetAndFailsOnWhatItCouldNotShow) {
  const TemporaryFolder folder;
  const Taken taken =
      Take(folder, {{.save = R"({"FirstPlay": false, "Agree": true, "EndFirstPlay": true,
                                                 "Tutorial_Gem": true})",
                     .pictures = {{"shop", "scene HomeScene; wait 1; tap MenuButton::OpenShop; wait 1"},
                                  {"stumble", "tap Nothing"}}}});

  EXPECT_THAT(Line(taken, "shop.png")["problems"], testing::IsEmpty());
  EXPECT_THAT(Line(taken, "stumble.png")["problems"].dump(), HasSubstr("no control called Nothing"));
  for (const char* file : {"shop.png", "stumble.png", "scene-Stage6.png", "scene-After5Stage.png",
                           "icons_1.png", "models_portraits_1.png", "models.txt"})
    EXPECT_TRUE(std::filesystem::exists(folder.path() / file)) << file;
  EXPECT_THAT(taken.failure, HasSubstr("problems in the gallery"));
  const nlohmann::json& totals = taken.lines.back();
  EXPECT_GT(totals["sheets"].get<int>(), 4);
  const auto unshown = totals["unshownPanels"].get<std::vector<std::string>>();
  EXPECT_THAT(unshown, testing::Contains("PausePanel"));
  EXPECT_THAT(unshown, testing::Contains("WheelPanel"));
  EXPECT_THAT(unshown, testing::Not(testing::Contains("ShopPanel")));
  EXPECT_EQ(totals["problems"], unshown.size() + 1);
}

}  // namespace
}  // namespace sb
