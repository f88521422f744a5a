#include "playtest/bench.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "playtest/rig.h"
#include "support/leak_check.h"

namespace sb {
namespace {

TEST(Bench, KeepsItsCrowdInTheEndlessStageAndReportsWhatItCost) {
  Rig rig({});
  const nlohmann::json result = RunBench(rig, {.enemies = 40, .settleSeconds = 2, .measuredSeconds = 2});
  EXPECT_EQ(SceneName(), "Stage6");
  EXPECT_NEAR(result.at("enemies").get<double>(), 40, 2);
  for (const char* cost : {"msPerSimulatedSecond", "frameMsP50", "frameMsP99", "peakRssMb", "firstRssMb",
                           "middleRssMb", "lastRssMb"})
    EXPECT_GT(result.at(cost).get<double>(), 0) << cost;
  // The leak checker's allocator keeps its own books, which the C library cannot read.
  for (const char* heap : {"firstHeapMb", "middleHeapMb", "lastHeapMb"})
    EXPECT_GT(result.at(heap).get<double>(), kLeakChecked ? -1 : 0) << heap;
  EXPECT_LE(result["frameMsP50"], result["frameMsP99"]);
  EXPECT_LE(result["lastRssMb"], result["peakRssMb"]);
  EXPECT_FALSE(result.contains("drawCalls"));
}

// Over a long run, kills of what the director never brought (the poison bombs that some kinds lay) must not
// leave its floor bringing batch after batch.
TEST(Bench, KeepsItsCrowdWhenTheDirectorsCountFallsBehind) {
  Rig rig({});
  bool fallenBehind = false;
  const Subscription uncounted = rig.pilot().onFrame.Subscribe([&] {
    if (fallenBehind || SceneName() != "Stage6" || TaggedNow("Enemy").size() < 40) return;
    TheController<GameManager>().kill += 300;
    fallenBehind = true;
  });
  const nlohmann::json result = RunBench(rig, {.enemies = 40, .settleSeconds = 2, .measuredSeconds = 2});
  ASSERT_TRUE(fallenBehind);
  EXPECT_NEAR(result.at("enemies").get<double>(), 40, 2);
}

}  // namespace
}  // namespace sb
