/*
 * Launches the home scene for furthest stages 1, 3, 5 and 6 and compares the ground's texture name
 * with the name of that stage.
 */
#include "platform/visual/ground.h"
#include "support/game_test.h"

namespace sb {
namespace {

using HomeGround = GameTest;

TEST_F(HomeGround, SheStandsOnTheGroundOfTheFurthestStageReached) {
  const std::pair<int, const char*> kGrounds[] = {{1, "Stage1"}, {3, "Stage3"}, {5, "Stage5"}, {6, "Stage6"}};
  for (const auto& [furthest, ground] : kGrounds) {
    SCOPED_TRACE(furthest);
    Data record = Regular();
    record.Stage = furthest;
    Launch(record, "HomeScene");
    Wait(0.5f);
    // Exactly one tile, which also makes front() valid.
    ASSERT_EQ(GroundTile::All().size(), 1u);
    EXPECT_EQ(GroundTile::All().front()->material->texture->name, ground);
  }
}

}  // namespace
}  // namespace sb
