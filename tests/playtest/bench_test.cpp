#include "playtest/bench.h"
#include "playtest/reference_crowd.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/enemies/enemy_ai.h"
#include "game/progression/level_up.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "game/run/spells/spell.h"
#include "playtest/rig.h"

namespace sb {
namespace {

// What the field shows after each frame of the endless stage, counted apart from the director: the clock, and
// the living crowd.
class FieldLog {
 public:
  explicit FieldLog(Pilot& pilot)
      : watch_(pilot.onFrame.Subscribe([this] {
          if (SceneName() == "Stage6") frames_.push_back({Time::now, Living()});
        })) {}

  // The measured frames are the last `count` that the bench ran: their game time, and their mean crowd.
  double SecondsOfLast(size_t count) const { return frames_.back().now - frames_.at(Before(count)).now; }
  double MeanCrowdOfLast(size_t count) const {
    double sum = 0;
    for (size_t i = Before(count) + 1; i < frames_.size(); ++i) sum += frames_[i].living;
    return sum / static_cast<double>(count);
  }

 private:
  struct Frame {
    double now;
    long living;
  };
  static long Living() {
    return std::ranges::count_if(TaggedNow("Enemy"), [](const Object* enemy) {
      const EnemyAI& ai = enemy->Need<EnemyAI>();
      return !ai.dead && !ai.boss && !IsHazard(ai.kind());
    });
  }
  size_t Before(size_t count) const { return frames_.size() - count - 1; }

  Subscription watch_;
  std::vector<Frame> frames_;
};

// The crowd is the size asked, every spell casts, and every frame of the measured seconds is timed.
void ExpectAnHonestMeasure(const nlohmann::json& result, const FieldLog& field, int enemies) {
  const auto frames = result.at("frames").get<size_t>();
  EXPECT_NEAR(field.MeanCrowdOfLast(frames), enemies, 2);
  EXPECT_NEAR(result.at("enemies").get<double>(), enemies, 2);
  EXPECT_NEAR(field.SecondsOfLast(frames), result.at("simulatedSeconds").get<double>(), 1e-6);
  EXPECT_NEAR(result.at("timedSeconds").get<double>(), result.at("simulatedSeconds").get<double>(), 1e-6);
  EXPECT_EQ(result.at("spellsCasting"), std::size(kSpells)) << result.at("casts");
  // The thread cannot run longer than the wall clock stood.
  EXPECT_LE(result.at("cpuMsPerSimulatedSecond").get<double>(),
            result.at("msPerSimulatedSecond").get<double>() * 1.01 + 0.01);
}

TEST(Bench, KeepsItsCrowdInTheEndlessStageAndReportsWhatItCost) {
  Rig rig({});
  const FieldLog field(rig.pilot());
  const nlohmann::json result = RunBench(rig, {.enemies = 40, .settleSeconds = 2, .measuredSeconds = 4});
  EXPECT_EQ(SceneName(), "Stage6");
  ExpectAnHonestMeasure(result, field, 40);
  EXPECT_GE(result.at("simulatedSeconds").get<double>(), 4);
  EXPECT_EQ(result.at("reference").at("bodies"), 40);
  EXPECT_FALSE(result.contains("drawCalls"));
}

// The frames in which she answers a panel run the game on, and are measured with the rest.
TEST(Bench, TimesTheFramesInWhichSheAnswersAPanel) {
  Rig rig({});
  const FieldLog field(rig.pilot());
  double nextPanel = 0;
  const Subscription panels = rig.pilot().onFrame.Subscribe([&] {
    if (SceneName() != "Stage6" || Time::scale == 0 || Time::now < nextPanel) return;
    nextPanel = Time::now + 1;
    TheController<CTRL_LevelupPanel>().Load_LevelPanel();
  });
  const nlohmann::json result = RunBench(rig, {.enemies = 40, .settleSeconds = 2, .measuredSeconds = 4});
  EXPECT_GT(result.at("panelFrames").get<int>(), 0);
  ExpectAnHonestMeasure(result, field, 40);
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

// Both references move the same crowd: it gathers round her, no closer than its bodies allow and no farther
// in one than in the other.
TEST(ReferenceCrowd, GathersTheSameCrowdRoundHerInBothWays) {
  for (const int bodies : {50, 400}) {
    const nlohmann::json result = MeasureReferenceCrowd({.bodies = bodies});
    const auto flat = result.at("flatMeanDistance").get<double>(),
               box2d = result.at("box2dMeanDistance").get<double>();
    // Packed tight, half of them would stand within this of her middle.
    const double packed = 0.5 * std::sqrt(bodies);
    EXPECT_GT(flat, packed * 0.5) << bodies;
    EXPECT_LT(flat, packed * 3) << bodies;
    EXPECT_NEAR(box2d / flat, 1, 0.25) << bodies;
    EXPECT_GT(result.at("flatMsPerSimulatedSecond").get<double>(), 0);
    EXPECT_GT(result.at("box2dMsPerSimulatedSecond").get<double>(), 0);
  }
}

}  // namespace
}  // namespace sb
