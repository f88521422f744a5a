/*
 * Runs the enemy director and the object pools in live stages and checks the spawns, the kill
 * count and the count of the living. Tests either switch the director on, with its counters set
 * beforehand, or place enemies by hand and end them by setting their health to zero. The count of
 * the living must match the field however an enemy arrives or leaves, and a body from a pool must
 * carry nothing over from its last life.
 */
#include "game/pools/pool.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Enemies = StageTest;

TEST_F(Enemies, BatchesComeFromOutsideTheInnerSquareUntilTheCap) {
  Enter();
  vitals().ShieldMode = true;
  director().SetEnabled(true);
  // Kept outside the lambda so that an enemy is measured once, when first found, before it has
  // walked far towards her. This relies on newcomers standing at the end of the list.
  size_t seen = 0;
  WaitUntil(
      [&] {
        const std::vector<Object*> enemies = FindAllWithTag("Enemy");
        for (; seen < enemies.size(); ++seen) {
          const Vec3 offset = glm::abs(enemies[seen]->position() - ThePlayer().position());
          // The larger axis offset counts, which makes the spawn area a square ring: (7, 2) passes
          // as 7, while (5, 5) fails although it is about 7.07 away in a straight line.
          EXPECT_THAT(std::max(offset.x, offset.z), testing::AllOf(testing::Gt(6), testing::Le(10)));
        }
        // Never satisfied on purpose, so the whole 55 seconds are watched.
        return false;
      },
      55);
  EXPECT_THAT(director().Alive(), testing::AllOf(testing::Ge(40), testing::Lt(47)));
  EXPECT_EQ(director().Alive(), seen);
}

TEST_F(Enemies, KillsStrengthenThemAndWidenTheRoster) {
  Enter();
  director().StageEnemyCount = 1000;
  director().summon_count = 111;
  manager().kill = 101;
  director().SetEnabled(true);
  Wait(0.5f);
  // Five compounded steps of 14 percent: 1.14 to the fifth is about 1.925.
  EXPECT_NEAR(director().enemy_MaxHp, std::pow(1.14, 5), 1e-5);
  EXPECT_THAT(director().enemy, testing::ElementsAre(Kind::Scorpling_Yellow, Kind::Scorpling_Red));
}

TEST_F(Enemies, TheEndlessStageRaisesItsLevelAndHoldsDamageToAThirdOfHerHealth) {
  Enter(6);
  director().summon_count = 520;
  manager().kill = 501;
  director().SetEnabled(true);
  Wait(0.5f);
  EXPECT_EQ(director().level, 6);
  EXPECT_EQ(director().MaxCount, 21);
  EXPECT_NEAR(director().enemy_Damage, 7, 1e-5);
}

TEST_F(Enemies, AKillCountsOnceAndTheBodyIsReusedAtFullStrength) {
  Enter();
  EnemyAI& first = Spawn(Kind::Bee, {3, 3});
  Frame();
  first.stun = first.Blooding = true;
  // Far longer than the test, so both effects are still running when the body goes back to its
  // pool.
  first.stunMaxTime = first.BloodingDuration = 99;
  first.CurHp = 0;
  Wait(1.7f);
  EXPECT_EQ(manager().kill, 1);
  EXPECT_EQ(Database::data.TotalKill, 1);
  EXPECT_THAT(InPlay(Kind::Bee), IsEmpty());

  director().enemy_MaxHp = 50;
  EnemyAI& second = Spawn(Kind::Bee, {6, 0});
  Wait(2.5f);
  // The checks below mean something only if the same body was handed out again.
  ASSERT_EQ(&second, &first);
  // This kind has 1.1 times the common health, 50 × 1.1 = 55. Bleeding left from the first life
  // would have lowered it.
  EXPECT_NEAR(second.CurHp, 55, 1e-4);
  // It was placed at 6, so it has walked; a leftover stun would have held it there.
  EXPECT_LT(second.object().position().x, 5.5f);
}

TEST_F(Enemies, ASkeletonRisesFiveTimesAndCountsOnlyWhenItStaysDown) {
  Enter(4);
  EnemyAI& skeleton = Spawn(Kind::Skeleton, {9, 9});
  Frame();
  // Five deaths end in a rise and the sixth is final. The kill count is read before each death, so
  // it must still be 0 after the fifth.
  for (int death = 1; death <= 6; ++death) {
    ASSERT_TRUE(skeleton.object().active() && !skeleton.dead) << death;
    EXPECT_EQ(manager().kill, 0);
    skeleton.CurHp = 0;
    Wait(2.3f);
  }
  EXPECT_EQ(manager().kill, 1);
  EXPECT_THAT(InPlay(Kind::Skeleton), IsEmpty());
}

TEST_F(Enemies, OneLeftFarBehindIsUncountedButAFallenOneIsNotUncountedTwice) {
  Enter();
  EnemyAI &living = Spawn(Kind::Bee, {0, 9}), &fallen = Spawn(Kind::Bee, {3, 9});
  Frame();
  fallen.CurHp = 0;
  Frame();
  // One unit past the distance of 30 at which enemies are taken off. The fallen bee already left
  // the count when it died; taking it off again would give -1.
  for (EnemyAI* enemy : {&living, &fallen}) enemy->object().SetPosition({0, 0, 31});
  Wait(0.1f);
  EXPECT_THAT(InPlay(Kind::Bee), IsEmpty());
  EXPECT_EQ(director().Alive(), 0);
}

// Poison bombs count as kills that were never counted as spawns, and some kinds bring young of their own.
TEST_F(Enemies, AliveIsTheCrowdOnTheFieldSoTheCapHoldsWhateverWasKilledOrBroughtBeforeIt) {
  Enter(3);
  std::vector<EnemyAI*> bombs;
  bombs.reserve(30);
  for (int bomb = 0; bomb < 30; ++bomb)
    bombs.push_back(
        &Take<EnemyAI>(Kind::PoisonBomb, ThePlayer().position() + Vec3(bomb % 6 - 3, 0, 4 + bomb / 6)));
  Frame();
  for (EnemyAI* bomb : bombs) bomb->CurHp = 0;
  Frame();
  ASSERT_EQ(manager().kill, 30);
  // Spawns minus kills would give -30 here, so the count cannot be derived from those two totals.
  EXPECT_EQ(director().Alive(), 0);
  for (int young = 0; young < 5; ++young)
    Take<EnemyAI>(Kind::Chick, ThePlayer().position() + Vec3(young, 0, -5));
  Frame();
  EXPECT_EQ(director().Alive(), 5);
  EXPECT_TRUE(Shows("Kills : 30 / Alive : 5"));

  vitals().ShieldMode = true;
  director().curseSpeed_MaxEnemy = 20;
  director().SetEnabled(true);
  Wait(40);
  const auto onField = std::ranges::count_if(FindAllWithTag("Enemy"), [](const Object* enemy) {
    return enemy->Need<EnemyAI>().kind() != Kind::PoisonBomb;
  });
  // A batch comes whole once there is room, so the cap may be overshot by less than one batch:
  // with batches of 5, 19 alive can become 24 but not 25.
  EXPECT_THAT(onField, testing::AllOf(testing::Ge(20), testing::Lt(20 + director().MaxCount)));
  EXPECT_EQ(director().Alive(), onField);
}

// The director keeps its count as enemies come, fall, rise again and go, and it must stay what the field
// shows whatever happens to them: a boss among them, hazards, revivals, a boss's wipe, and the scene's end.
TEST_F(Enemies, TheCountOfTheLivingIsWhatTheFieldShowsThroughoutARun) {
  Enter(4);
  vitals().ShieldMode = true;
  const auto onField = [] {
    return std::ranges::count_if(TaggedNow("Enemy"), [](const Object* enemy) {
      const EnemyAI& ai = enemy->Need<EnemyAI>();
      return !ai.dead && !ai.boss && !IsHazard(ai.kind());
    });
  };
  int frames = 0;
  // Compares the two counts on every frame of the stage, so a mismatch that later cancels out is
  // still caught. The handle must stay in scope for the check to keep running.
  const Subscription check = onFrame.Subscribe([&] {
    if (SceneName() != "Stage4") return;
    ++frames;
    ASSERT_EQ(director().Alive(), onField()) << "at " << Time::now << " s";
  });
  for (int i = 0; i < 6; ++i) Spawn(Kind::Skeleton, {-6 + 2.f * i, 7}, 1);
  for (int i = 0; i < 4; ++i) Take<EnemyAI>(Kind::PoisonBomb, ThePlayer().position() + Vec3(i, 0, -6));
  manager().TurnOnMagic();
  director().SetEnabled(true);
  Wait(15);
  // Leaves by distance and not by death, the other way out of the count.
  Spawn(Kind::Bat, {0, 9}).object().SetPosition({0, 0, 500});
  director().SummonBoss();
  Frame();
  EXPECT_GT(frames, 0);
  TheController<RespawnEnemy>().summonBoss = true;
  for (Object* enemy : FindAllWithTag("Enemy")) enemy->Need<EnemyAI>().CurHp = 0;
  Wait(3);
  EXPECT_EQ(director().Alive(), 0);
  LoadScene("HomeScene");
  Frame();
  // The count is static and outlives the scene, so a remainder would be carried into the next
  // stage.
  EXPECT_EQ(EnemyAI::Living(), 0);
}

using Pools = StageTest;

TEST_F(Pools, HandOutTheOldestAndIgnoreASecondReturn) {
  Enter();
  EXPECT_THAT(ObjectPool_Cactus::Instance().waiting(), SizeIs(50));
  Object &a = ObjectPool_Bat::Getobject(), &b = ObjectPool_Bat::Getobject();
  a.SetPosition({1, 0, 2});
  // The repeated return of b must not queue it again, or two callers would end up holding the same
  // bat.
  for (Object* returned : {&b, &a, &b}) ObjectPool_Bat::ReturnObject(*returned);
  EXPECT_EQ(&ObjectPool_Bat::Getobject(), &b);
  EXPECT_EQ(&ObjectPool_Bat::Getobject(), &a);
  // Taking an object leaves it where it was when returned, so whoever takes it has to place it.
  EXPECT_EQ(a.position(), Vec3(1, 0, 2));
  EXPECT_THAT(&ObjectPool_Bat::Getobject(), testing::Not(testing::AnyOf(&a, &b)));
}

}  // namespace
}  // namespace sb
