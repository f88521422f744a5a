/*
 * Plays the crowd's curse in real stages: a test sets how many monsters live, lets time pass, then
 * reads the stacks, her speeds and the text on screen. The first warning pauses the run, so the
 * tests tap it shut before they count seconds. Speeds are judged against those she had before the
 * crowd came.
 */
#include "game/enemies/curse.h"
#include "game/run/movement.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using Curse = StageTest;

TEST_F(Curse, ACrowdSlowsHerEveryThirtySecondsUntilItIsHalvedAndWarnsOnlyOnce) {
  Enter(2);
  const Cursemovespeed& curse = TheController<Cursemovespeed>();
  DirectionalMove& move = ThePlayer<DirectionalMove>();
  const float straight = move.speedOrigin, diagonal = move.speedHalved;
  Crowd(50);
  Frame();
  EXPECT_TRUE(manager().isPause);
  Wait(0.5f);
  EXPECT_TRUE(Shows("With 50 or more monsters alive"));
  Tap("Cursemovespeed_Panel::Curse_Panel");
  EXPECT_FALSE(manager().isPause);
  EXPECT_TRUE(Shows("30 s"));

  // One stack takes 5 percent off both speeds; the extra tenth of a second carries the wait past
  // the thirty-second mark.
  Wait(30.1f);
  EXPECT_EQ(move.speedOrigin, straight * 0.95f);
  EXPECT_EQ(move.speedHalved, diagonal * 0.95f);
  // Below the threshold the countdown waits, and the stacks stay.
  Crowd(49);
  Wait(40);
  EXPECT_EQ(curse.stacks(), 1);
  Crowd(50);
  Wait(30);
  EXPECT_EQ(curse.stacks(), 2);
  // Stacks compound: 0.95 × 0.95 = 0.9025, not 0.90.
  EXPECT_FLOAT_EQ(move.speedOrigin, straight * 0.9025f);
  EXPECT_TRUE(curse.CurseAura->activeSelf());

  // At 25, half of the threshold, both stacks go at once.
  Crowd(25);
  Frame();
  EXPECT_EQ(move.speedOrigin, straight);
  EXPECT_EQ(move.speedHalved, straight);
  EXPECT_FALSE(curse.CurseIcon->activeSelf() || curse.CurseAura->activeSelf());

  Crowd(50);
  Frame();
  EXPECT_FALSE(manager().isPause);
  EXPECT_TRUE(curse.CurseIcon->activeSelf());
}

TEST_F(Curse, ItsBadgeTellsWhatItDoesAndHoldsTheRunWhileThatIsRead) {
  Enter(2);
  Crowd(50);
  Frame();
  Tap("Cursemovespeed_Panel::Curse_Panel");
  Wait(0.5f);
  // The warning and the explanation share this sentence, so it must be gone before the badge is
  // tapped, or the next check would prove nothing.
  ASSERT_FALSE(Shows("With 50 or more monsters alive"));

  Tap("VoduraCurse_Info::OpenCurseInfo");
  Wait(0.5f);
  EXPECT_TRUE(Shows("With 50 or more monsters alive"));
  EXPECT_TRUE(Shows("Thin them out to 25 or fewer"));
  EXPECT_TRUE(manager().isPause);
  EXPECT_FALSE(CanTap("Joystick"));

  Tap("VoduraCurse_Info::CloseCureseInfo");
  Wait(0.5f);
  EXPECT_FALSE(Shows("With 50 or more monsters alive"));
  EXPECT_FALSE(manager().isPause);
}

// The endless stage has no king, so its curse is the crowd's, in the warning, the explanation and the stacks.
TEST_F(Curse, WhereThereIsNoKingTheCurseIsTheCrowds) {
  Enter(6);
  const Cursemovespeed& curse = TheController<Cursemovespeed>();
  Crowd(curse.existEnemy);
  Wait(0.5f);
  EXPECT_TRUE(Shows("The Crowd's Curse"));
  Tap("Cursemovespeed_Panel::Curse_Panel");
  Wait(30.1f);
  EXPECT_TRUE(Shows("Crowd's curse 1"));
  Tap("VoduraCurse_Info::OpenCurseInfo");
  Wait(0.5f);
  EXPECT_TRUE(Shows("The Crowd's Curse"));
  EXPECT_FALSE(Shows("The King's Curse") || Shows("King's curse 1"));
}

}  // namespace
}  // namespace sb
