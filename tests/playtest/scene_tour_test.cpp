#include "playtest/scene_tour.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/rig.h"

namespace sb {
namespace {

using ::testing::IsSupersetOf;

// The tour's counts are the game's own: every scene change, and a memory reading for each round that went
// from the logo to the last return home.
TEST(SceneTour, GoesThroughEveryStageAndStoryAndReportsTheMemoryOfEachRound) {
  Rig rig({});
  int changes = 0, rounds = 0;
  std::string shown;
  bool endlessSeen = false;
  const Subscription counting = rig.world().onSceneChange.Subscribe([&] { ++changes; });
  const Subscription watching = rig.pilot().onFrame.Subscribe([&] {
    if (SceneName() == std::exchange(shown, SceneName())) return;
    if (shown == "Stage6") endlessSeen = true;
    if (shown == "HomeScene" && std::exchange(endlessSeen, false)) ++rounds;
  });
  const nlohmann::json result = TourScenes(rig, {.changes = 42, .stay = 0.5f});
  EXPECT_GE(result.at("changes").get<int>(), 42);
  EXPECT_EQ(result.at("changes").get<int>(), changes);
  EXPECT_THAT(result.at("scenes").get<std::vector<std::string>>(),
              IsSupersetOf({"Logo", "Opening", "HomeScene", "Stage1", "Stage5", "Stage6", "After5Stage"}));
  ASSERT_GE(rounds, 1);
  EXPECT_EQ(result.at("roundRssMb").size(), rounds);
}

}  // namespace
}  // namespace sb
