// The campaign's opening, as a new player plays it: the first launch, the first attempt, the errands at home
// after it and the second attempt. The same seed plays it the same way, whether or not its frames are drawn.
#include <gmock/gmock.h>

#include "game/core/database.h"
#include "playtest/campaign.h"
#include "support/leak_check.h"

namespace sb {
namespace {

struct Opening {
  std::vector<std::string> attempts;
  std::string record;
};

// At 30 frames a second, two of them a second drawn if asked.
Opening PlayTheOpening(uint64_t seed, bool drawn) {
  Rig rig({.seed = seed, .framesPerSecond = 30});
  long frames = 0;
  const Subscription drawing = rig.pilot().onFrame.Subscribe([&] {
    if (drawn && ++frames % 15 == 0) rig.renderer(Renderer::Edges::SmoothIfCheap).Draw(Rig::kShotSize);
  });
  Campaign campaign(rig);
  Opening opening;
  for (int attempt = 0; attempt < 2; ++attempt) opening.attempts.push_back(Describe(campaign.Next()).dump());
  opening.record = Serialize(Database::data);
  rig.world().Quit();
  return opening;
}

TEST(Campaign, TheSameSeedPlaysTheSameOpeningDrawnOrNot) {
  const Opening undrawn = PlayTheOpening(7, false);
  const Opening drawn = PlayTheOpening(7, kCanDraw);
  EXPECT_EQ(drawn.attempts, undrawn.attempts);
  EXPECT_EQ(drawn.record, undrawn.record);

  // What the opening did: she fought, and spent at home what she brought back.
  const nlohmann::json first = nlohmann::json::parse(undrawn.attempts.front());
  EXPECT_EQ(first["stage"], 1);
  EXPECT_GT(first["kills"], 0);
  const nlohmann::json record = nlohmann::json::parse(undrawn.record);
  EXPECT_GT(record["MagicBall_damage_Level"].get<int>() + record["_PlayerMaxHP_Level"].get<int>(), 2);
  EXPECT_TRUE(record["Tutorial_Gem"]);
  EXPECT_NE(PlayTheOpening(8, false).attempts, undrawn.attempts) << "another seed, another game";
}

}  // namespace
}  // namespace sb
