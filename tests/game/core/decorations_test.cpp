#include "game/core/decorations.h"

#include "game/core/arc_movers.h"
#include "support/game_test.h"

namespace sb {
namespace {

using Decorations = WorldTest;

// On a board drawn at twice the size, the strip still slides at its pace on the screen, and turns at its
// marks on the board: from 0 left past -170, then right up to 280.
TEST_F(Decorations, TheBackgroundSlidesAtItsPaceInTheWorldBetweenMarksOfItsBoard) {
  Object& board = Object::Create("Board");
  board.localScale = Vec3(2);
  Object& strip = board.AddChild("Strip");
  MoveBackgroundImg& slide = strip.Add<MoveBackgroundImg>();
  slide.start = true;
  slide.speed = 100;
  Wait(1);
  EXPECT_NEAR(strip.position().x, -100, 2);
  EXPECT_NEAR(strip.localPosition.x, -50, 1);
  EXPECT_TRUE(WaitUntil([&] { return !slide.moveChange; }, 5));
  EXPECT_NEAR(strip.localPosition.x, -170, 1);
  EXPECT_TRUE(WaitUntil([&] { return slide.moveChange; }, 10));
  EXPECT_NEAR(strip.localPosition.x, 280, 1);
}

// A hop comes down on its target whatever the heights, a unit above the straight line half way along 2: from
// the ground, and from a unit up, as the show loot starts.
TEST_F(Decorations, AHopStandsHighestHalfWayAndLandsOnItsTarget) {
  for (const float start : {0.f, 1.f}) {
    SCOPED_TRACE(start);
    Object& loot = Object::Create("Loot");
    loot.localPosition = {0, start, 0};
    SunRise& hop = loot.Add<SunRise>();
    hop.m_StartPosition = loot.localPosition;
    hop.m_Target = {2, 0, 0};
    hop.m_Speed = 0.5f;
    Vec2 peak(0);  // along, above the line
    const auto rise = [&] { return loot.position().y - Lerp(start, 0, loot.position().x / 2); };
    ASSERT_TRUE(WaitUntil(
        [&] {
          if (rise() > peak.y) peak = {loot.position().x, rise()};
          return hop.arrive;
        },
        5));
    EXPECT_EQ(loot.position(), hop.m_Target);
    EXPECT_NEAR(peak.x, 1, 0.1f);
    EXPECT_NEAR(peak.y, 1, 0.03f);
  }
}

}  // namespace
}  // namespace sb
