/*
 * Plays the heroine through hits, poison, healing, walking and the magic ball in a live stage,
 * reading the results from her vitals and from dummies. The numbers rest on the 20 hit points she
 * starts with here.
 */
#include "game/run/movement.h"
#include "game/run/player_die.h"
#include "game/run/player_hit.h"
#include "game/run/spells/magic_ball.h"
#include "platform/world/input.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using Player = StageTest;

// With an evasion of 30, a roll of 30 is a miss and 31 a hit. Armour multiplies: 10 at 0.5 costs
// 5.
TEST_F(Player, AHitIsRolledAgainstEvasionScaledByArmourAndRoundedToEven) {
  const struct {
    double damage;
    float armor;
    int roll;
    double lost;
  } cases[] = {{2.5, 1, 31, 2}, {3.5, 1, 31, 4}, {10, 0.5f, 100, 5}, {10, 1, 30, 0}};
  for (const auto& row : cases) {
    Data record = Regular();
    record.Evasion = 30;
    record.Armor = row.armor;
    Enter(1, record);
    Chance().Script({row.roll});
    HitPlayer(ThePlayer(), row.damage);
    // The first blow opens a spell in which further ones are skipped, even when it missed.
    EXPECT_EQ(HitPlayer(ThePlayer(), 1000), HitResult::Skipped);
    EXPECT_EQ(vitals().PlayerCurHP(), 20 - row.lost);
    Frame();
    EXPECT_EQ(Shows("MISS"), row.lost == 0);
  }
}

TEST_F(Player, ATouchingEnemyHurtsOnceASecondUntilSheFalls) {
  Enter();
  Spawn(Kind::Scorpling_Yellow, {0, 0.7f}).Damage = 7;
  Wait(1.5f);
  // Two touches of 7 by now leave 6; the third would leave -1, and the count stops at 0.
  EXPECT_EQ(vitals().PlayerCurHP(), 6);
  EXPECT_EQ(ThePlayer().position(), Vec3(0));
  Wait(1);
  EXPECT_TRUE(PlayerIsDead());
  EXPECT_EQ(vitals().PlayerCurHP(), 0);
}

TEST_F(Player, PoisonTicksForThreeSeconds) {
  Enter();
  HitPlayer(ThePlayer(), 2, kPoisonForm);
  // Waits well past the three seconds, so a tick too many would show in the sum.
  Wait(5);
  EXPECT_EQ(vitals().PlayerCurHP(), 10);
}

TEST_F(Player, HealingNeverPassesTheMaximumEvenWhileInvincible) {
  Enter();
  vitals().SetPlayerCurHP(19);
  vitals().Invin = true;
  vitals().HealHP();
  EXPECT_EQ(vitals().PlayerCurHP(), 20);
}

TEST_F(Player, WalksByTheStickOrTheKeysWhicheverWasUsedLast) {
  Enter();
  Move({1, 0}, 1);
  // The stick came first, so the keys must take over: 2.75 along x, then 2.75 back along z.
  Input::axes = {0, -1};
  Wait(1);
  EXPECT_LT(Distance(ThePlayer().position(), {2.75f, 0, -2.75f}), 0.1f);
}

TEST_F(Player, TheMagicBallAimsWithinRangeBouncesAndCrits) {
  Data record = Regular();
  record.MagicBall_reflectMax = 1;
  record.CriticalChance = 100;
  Enter(1, record);
  EnemyAI &near = Dummy({0, 5.1f}, 100), &next = Dummy({3, 5.1f}, 100), &third = Dummy({6, 7}, 100);
  manager().TurnOnMagic();
  Wait(2);
  EXPECT_EQ(near.CurHp, 100);

  near.object().SetPosition({0, 0, 4});
  Wait(1.1f);
  // Each hit takes 4. One bounce reaches the second dummy and leaves none for the third.
  EXPECT_THAT((std::array{near.CurHp, next.CurHp, third.CurHp}), testing::ElementsAre(96, 96, 100));
  Wait(3.5f);
  EXPECT_EQ(near.CurHp, 84);
}

// A ball that flies out of reach on a bounce comes back for its next flight with that bounce spent; one whose
// flight ended on a hit has its bounces again.
TEST_F(Player, AMagicBallKeepsABounceLegItDidNotFinishIntoItsNextFlight) {
  Data record = Regular();
  record.MagicBall_reflectMax = 1;
  record.MagicBall_count = 1;
  record.MagicBall_coolTime = 4;
  Enter(1, record);
  EnemyAI &first = Dummy({0, 4}, 1000), &second = Dummy({5.5f, 4}, 1000);
  manager().TurnOnMagic();
  ASSERT_TRUE(WaitUntil([&] { return first.CurHp < 1000; }, 6));
  ASSERT_TRUE(WaitUntil([] { return InPlay(Kind::MagicBall_Ball).empty(); }, 5));
  EXPECT_EQ(second.CurHp, 1000) << "beyond the bounce's reach, it flew on";

  second.object().SetPosition(ThePlayer().position() + Vec3(2.5f, 0, 4));
  // The first flight starts with its bounce spent and ends on the first dummy, so only the flight
  // after it reaches the second.
  for (const bool bounces : {false, true}) {
    const double before = first.CurHp;
    ASSERT_TRUE(WaitUntil([&] { return first.CurHp < before; }, 6));
    Wait(1);
    EXPECT_EQ(second.CurHp < 1000, bounces);
  }
}

}  // namespace
}  // namespace sb
