#include "playtest/bench.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/rig.h"

namespace sb {
namespace {

TEST(Bench, KeepsItsCrowdInTheEndlessStageAndReportsWhatItCost) {
  Rig rig({});
  const nlohmann::json result = RunBench(rig, {.enemies = 40, .settleSeconds = 2, .measuredSeconds = 2});
  EXPECT_EQ(SceneName(), "Stage6");
  EXPECT_NEAR(result.at("enemies").get<double>(), 40, 2);
  for (const char* cost : {"msPerSimulatedSecond", "frameMsP50", "frameMsP99", "peakRssMb"})
    EXPECT_GT(result.at(cost).get<double>(), 0) << cost;
  EXPECT_LE(result["frameMsP50"], result["frameMsP99"]);
  EXPECT_FALSE(result.contains("drawCalls"));
}

}  // namespace
}  // namespace sb
