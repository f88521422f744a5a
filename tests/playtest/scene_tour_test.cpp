#include "playtest/scene_tour.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/rig.h"

namespace sb {
namespace {

using ::testing::IsSupersetOf;

TEST(SceneTour, GoesThroughEveryStageAndStoryAndReportsTheMemoryOfEachRound) {
  Rig rig({});
  const nlohmann::json result = TourScenes(rig, {.changes = 42, .stay = 0.5f});
  EXPECT_GE(result.at("changes").get<int>(), 42);
  EXPECT_THAT(result.at("scenes").get<std::vector<std::string>>(),
              IsSupersetOf({"Logo", "Opening", "HomeScene", "Stage1", "Stage5", "Stage6", "After5Stage"}));
  EXPECT_FALSE(result.at("roundRssMb").empty());
  EXPECT_GT(result.at("firstRssMb").get<double>(), 0);
  EXPECT_LE(result.at("lastRssMb"), result.at("peakRssMb"));
}

}  // namespace
}  // namespace sb
