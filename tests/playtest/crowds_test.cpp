// Every stage from the second on stands a minute of the bot's play with each of its kinds on the field at
// once, and so does the debug stage with the kinds that no roster holds.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/rig.h"
#include "playtest/script.h"
#include "scenes/stage/rosters.h"

namespace sb {
namespace {

// A mage who lives through a minute of any crowd.
constexpr const char* kStrong =
    R"({"FirstPlay": false, "Agree": true, "EndFirstPlay": true, "Stage": 4, "_PlayerMaxHP_Level": 60})";

nlohmann::json StateAfterACrowd(const std::string& scene, const std::vector<Kind>& kinds, bool debug) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "TempUser_DATA") << kStrong;
  Rig rig({.dataFolder = folder.path(), .debug = debug});
  std::string text = "scene " + scene + "\nautoplay 3\n";
  for (const Kind kind : kinds) text += "summon " + std::string(InfoOf(kind).kindName) + " 2\n";
  text += "autoplay 60\nstate\n";
  std::istringstream script(text);
  std::ostringstream answers;
  RunScript(rig, script, answers);
  return nlohmann::json::parse(answers.str());
}

void ExpectStillFighting(const nlohmann::json& state, const std::string& scene) {
  EXPECT_EQ(state["scene"], scene);
  EXPECT_EQ(state["timeScale"], 1.0);
  EXPECT_GT(state["hp"].get<double>(), 0);
  EXPECT_GE(state["alive"].get<double>(), 0);
}

class Crowds : public testing::TestWithParam<int> {};

TEST_P(Crowds, OfEveryKindOfTheStageFightAMinuteInItsRealScene) {
  const std::string scene = "Stage" + std::to_string(GetParam());
  ExpectStillFighting(StateAfterACrowd(scene, RosterOf(GetParam()), false), scene);
}

INSTANTIATE_TEST_SUITE_P(, Crowds, testing::Range(2, 7),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(Strays, TheKindsNoRosterHoldsFightAMinuteInTheDebugStage) {
  const std::vector<Kind> strays = {Kind::Bloom,      Kind::Gloom,        Kind::GolemEarth,
                                    Kind::GrimReaper, Kind::SkeletonMage, Kind::WindMage};
  ExpectStillFighting(StateAfterACrowd("Stage_Special", strays, true), "Stage_Special");
}

}  // namespace
}  // namespace sb
