// The bench's yardstick: the crowd of the bench with nothing of the game around it. Round bodies chase a mage
// who walks the bench's circle and are kept from overlapping, once with flat arrays and a grid and nothing
// else, which is about the least this work can cost, and once with Box2D, the physics library a game would
// otherwise reach for.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sb {

// Game seconds, each of 50 physics steps.
struct ReferenceOptions {
  int bodies = 1000;
  double settleSeconds = 10, measuredSeconds = 10;
};

// `flatMsPerSimulatedSecond` and `box2dMsPerSimulatedSecond`: wall-clock milliseconds for each second of the
// measured ones, after those that settle the crowd. `flatMeanDistance` and `box2dMeanDistance` are how far
// the bodies stand from her at the end, on average, which shows that both moved the same crowd.
nlohmann::json MeasureReferenceCrowd(const ReferenceOptions& options);

}  // namespace sb
