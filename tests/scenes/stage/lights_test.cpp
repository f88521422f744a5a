/*
 * Walks the player away from her starting place in a bright stage and in the dark one, then
 * measures where the lights and the motes stand relative to her. Positions are compared in space,
 * and lit places on the ground through LitAt, since a decal may lie away from the object that
 * carries it.
 */
#include "game/run/followers.h"
#include "platform/visual/model.h"
#include "platform/visual/particles.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using Lights = StageTest;

// Where a decal lies on the ground.
Vec2 LitAt(const Object& object) { return OnGround(object.position()) + object.Need<Decal>().offset; }

TEST_F(Lights, TheSunlitFieldTheSpotAndTheMotesStayOverHerWhereverSheWalks) {
  for (const int stage : {1, 4}) {
    SCOPED_TRACE(stage);
    Enter(stage);
    Move({1, 1}, 3);
    Frame();
    const Vec3 her = ThePlayer().position();
    // Without a real walk, objects that stay at their starting place could pass the checks below.
    ASSERT_GT(glm::length(OnGround(her)), 3) << "she walked";

    const Object& sun = The<FollowLight>().object();
    // The sun hangs about 14 units off to the side on the ground, so the decal's offset has to
    // bring the light back to within 2 of her.
    EXPECT_NEAR(Distance(sun.position(), her + Vec3(10, 30, -10)), 0, 1e-3f);
    EXPECT_LT(glm::distance(LitAt(sun), OnGround(her)), 2)
        << "the sunlit ground is round her, not off the screen";

    const Object& motes = The<FollowPlayer>().object();
    EXPECT_NEAR(Distance(motes.position(), AtHeight(her, 17)), 0, 1e-3f);
    EXPECT_TRUE(motes.Need<Particles>().playing());

    const bool spotted = std::ranges::any_of(World::Current().objects(), [](const auto& object) {
      return object->template Get<FollowLight_Spot>() != nullptr;
    });
    EXPECT_EQ(spotted, stage == 4) << "a spot over her only where the stage is dark";
    // The spot is looked up only when found, as a bright stage has none.
    if (spotted) {
      const Object& spot = The<FollowLight_Spot>().object();
      EXPECT_NEAR(Distance(spot.position(), her + Vec3(0, 20, 0)), 0, 1e-3f);
      EXPECT_LT(glm::distance(LitAt(spot), OnGround(her)), 1e-3f);
    }
  }
}

}  // namespace
}  // namespace sb
