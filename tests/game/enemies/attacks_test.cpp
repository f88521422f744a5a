/*
 * Pits single enemies and hazards against a player who stands still or walks away, and checks whom
 * they hurt and when. The enemies are rooted and given huge hit points, and their random rolls are
 * scripted just before they are drawn, so each run shows one chosen attack. The later tests lay
 * hazards directly, and RedMarks compares the size of each red mark with the ground where its
 * strike really lands. Enter starts each trial afresh, so damage from one never counts in the
 * next.
 */
#include "game/enemies/attacks/attack.h"
#include "game/enemies/attacks/shots.h"
#include "game/enemies/kinds/shooters.h"
#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/templates/danger.h"
#include "support/stage_test.h"

namespace sb {
namespace {

struct Assault {
  Kind kind;
  Vec2 from;
  // The attack roll, then whatever the attack itself draws.
  std::vector<int> rolls = {1};
  Vec2 dodge = {1, 0};
  // Seconds from the spawn to the attack roll. A value of 5 also selects the longer watch in
  // Suffer.
  float period = 5;
};

const Assault kAssaults[] = {
    {Kind::ScorpionYellow, {0, 4}},
    {Kind::ScorpionDark, {0, 4}},
    {Kind::Cactus, {0, 4}},
    {Kind::Bud, {0, 4}, {25}, {1, 0}, 3},
    {Kind::Bloom, {0, 4}, {10}},
    {Kind::Bloom, {0, 4}, {11}},
    {Kind::Phantom, {0, 4}, {24}},
    {Kind::CatBolt, {0, 4}},
    {Kind::Fledgling, {0, 4}},
    {Kind::DragonFire, {0, 4}},
    {Kind::FireMage, {0, 4}},
    {Kind::Flame, {0, 4}},
    {Kind::SunflowerFairy, {0, 4}},
    {Kind::SpiderToxin, {0, 1.5f}},
    {Kind::SpiderKing, {0, 4}, {1, 1, 0, 0}},
    {Kind::Snake, {0, 4}, {1, 0, 0}},
    {Kind::Whirlwind, {0, 1.2f}, {1, 1}},
    {Kind::Whirlwind, {0, 1.2f}, {1, 2}},
    {Kind::Wind, {0, 1.5f}},
    // It swings for as long as she stays within its reach, and needs no roll.
    {Kind::GrimReaper, {0, 1.2f}, {}, {1, 0}, 0},
};

class EnemyAttacks : public StageTest {
 protected:
  // The hit points lost to one attack of a rooted enemy.
  double Suffer(const Assault& assault, bool dodging) {
    Enter();
    EnemyAI& enemy = Spawn(assault.kind, assault.from, 1e9);
    // Without this it would walk up to her, and the distance under test would be lost.
    enemy.nav->speed = 0;
    enemy.Damage = 4;
    // The rolls are queued 0.05 s before the attack draws, so that nothing earlier uses them up.
    // The floor of 0 is for the reaper, whose period of 0 would give a negative wait.
    Wait(std::max(0.f, assault.period - 0.05f));
    for (const int roll : assault.rolls) Chance().Script({roll});
    Wait(0.25f);
    // The watch ends before a second attack can begin: with a period of 5 it stops at 4.95 + 0.25
    // + 4.5 = 9.7 s, short of 10, and with 3 at 2.95 + 0.25 + 2.5 = 5.7 s, short of 6.
    return StandOrWalkOut(dodging, assault.dodge, assault.period == 5 ? 4.5f : 2.5f);
  }
};

TEST_F(EnemyAttacks, EachLandsOnWhoeverStandsStillAndMissesWhoeverMoves) {
  for (const Assault& assault : kAssaults) {
    SCOPED_TRACE(InfoOf(assault.kind).kindName);
    EXPECT_GT(Suffer(assault, false), 0);
    EXPECT_EQ(Suffer(assault, true), 0);
  }
}

// When she leaves its reach it walks after her again, and lets go of the first swing it holds, only that one.
TEST_F(EnemyAttacks, TheReaperLetsGoOfItsFirstSwingWhenSheLeaves) {
  Enter();
  EnemyAI& reaper = Spawn(Kind::GrimReaper, {0, 1.2f}, 1e9);
  reaper.nav->speed = 0;
  reaper.Damage = 0;
  Wait(0.5f);
  // While she is in reach its navigation is switched off, so it stands and swings.
  EXPECT_FALSE(reaper.nav->enabled());
  Animator& anim = reaper.object().Need<Animator>();
  // The flags are set by hand to make the second swing the first one held. Leaving must then clear
  // Attack02 and keep Attack03, which tells "the first held" apart from "all of them" and from
  // "always Attack01".
  anim.SetBool("Attack01", false);
  anim.SetBool("Attack02", true);
  anim.SetBool("Attack03", true);
  ThePlayer().SetPosition(ThePlayer().position() + kRight * 8.f);
  Frame();
  EXPECT_TRUE(reaper.nav->enabled());
  EXPECT_FALSE(anim.GetBool("Attack02"));
  EXPECT_TRUE(anim.GetBool("Attack03"));
}

// The flower's clip sends both seeds at once and grows them back one side at a time, the right first.
TEST_F(EnemyAttacks, AFlowerSendsBothSeedsAndGrowsThemBackRightThenLeft) {
  Enter();
  EnemyAI& flower = Spawn(Kind::Bloom, {0, 4}, 1e9);
  flower.nav->speed = 0;
  const Bloom& bloom = flower.object().Need<Bloom>();
  // A seed waiting to be sent is a child of its side's mount, so this is 1 with a seed and 0
  // without. Side 0 is the right.
  const auto held = [&](int side) { return bloom.mounts[side].respawn->children().size(); };
  Wait(0.1f);
  ASSERT_EQ(held(0) + held(1), 2u);
  Wait(4.85f);
  // At 0.1 + 4.85 = 4.95 s the roll is about to be drawn, and 10 is one that makes the flower
  // shoot.
  Chance().Script({10});
  ASSERT_TRUE(WaitUntil([&] { return held(0) + held(1) == 0; }, 2));
  EXPECT_EQ(InPlay(Kind::ProjectileRightSeed).size() + InPlay(Kind::ProjectileLeftSeed).size(), 2u);
  ASSERT_TRUE(WaitUntil([&] { return held(0) == 1; }, 2));
  EXPECT_EQ(held(1), 0u);
  ASSERT_TRUE(WaitUntil([&] { return held(1) == 1; }, 1));
}

TEST_F(EnemyAttacks, ARollAboveTheChanceStartsNothing) {
  // The chance differs by kind: 25 starts nothing for CatBolt, though the same roll sets off a Bud
  // in the table above.
  EXPECT_EQ(Suffer({Kind::ScorpionYellow, {0, 4}, {31}}, false), 0);
  EXPECT_EQ(Suffer({Kind::CatBolt, {0, 4}, {25}}, false), 0);
}

TEST_F(EnemyAttacks, AnAreaChangeClearsHazardsAndTelegraphsStrikeNoMore) {
  Enter();
  const Kind hazards[] = {Kind::FireCleaveTargetArea, Kind::StormWall, Kind::Poison, Kind::BloodPoison};
  for (const Kind kind : hazards) Lay(kind, 5, kRight * 9.f);
  Wait(0.3f);
  manager().MoveStage = true;
  Wait(1);
  for (const Kind kind : hazards) EXPECT_THAT(InPlay(kind), testing::IsEmpty());
  EXPECT_THAT(InPlay(Kind::EnemyFireCleave), testing::IsEmpty());
}

TEST_F(EnemyAttacks, AnEarthSpikeStopsBombsAndBlades) {
  Enter();
  Object& spike = Object::Create("Spike").SetTag("EarthSpike");
  spike.localPosition = kForward * 2.f;
  spike.Add<Collider>(Collider::Circle(0.6f), layer::kObstacle).isTrigger = false;
  // The bomb and the mark both start 6 ahead of her and face back, with the spike between them at
  // 2. Her full health shows that neither passed it, and the one explosion that the bomb burst
  // against it.
  Lay<Bomb>(Kind::Bomb, 5, kForward * 6.f, Yaw(180)).launched = true;
  Lay(Kind::FireCleaveTargetArea, 5, kForward * 6.f, Yaw(180));
  Wait(2);
  EXPECT_EQ(vitals().PlayerCurHP(), vitals().PlayerMaxHP);
  EXPECT_THAT(InPlay(Kind::BombExplosion), testing::SizeIs(1));
}

TEST_F(EnemyAttacks, PollenHurtsOnlyFromItsThirdSecondInEveryLife) {
  Enter();
  // The second round checks that the three-second delay starts over and does not carry on from the
  // pollen that died.
  for (int life = 0; life < 2; ++life) {
    const double before = vitals().PlayerCurHP();
    EnemyAI& pollen = Spawn(Kind::Pollen, {0, 1.3f}, 1e9);
    Wait(2.9f);
    EXPECT_EQ(vitals().PlayerCurHP(), before);
    Wait(0.3f);
    EXPECT_LT(vitals().PlayerCurHP(), before);
    pollen.CurHp = 0;
    Wait(2);
  }
  // Two pollens have died by now, and neither counts as a kill.
  EXPECT_EQ(manager().kill, 0);
}

// A red mark and how long what it announces takes to come and go.
struct Announcement {
  Kind mark;
  float seconds;
};
const Announcement kAnnouncements[] = {
    {Kind::FireCleaveTargetArea, 2},
    {Kind::LightningCleaveTargetArea, 2},
    {Kind::StormCleaveTargetArea, 2},
    {Kind::SnakeNaga_PoisonCleaveTargetArea, 2},
    {Kind::ShadowCleaveTargetArea, 2},
    {Kind::StormWall_TargetArea, 4},
    {Kind::Poison, 3},
    {Kind::BloodPoison, 3},
    {Kind::PoisonBreathImpact, 3},
    {Kind::PoisonBomb, 3.5f},
};

// Where she may stand, in the mark's own space: with her whole body just within its edges, and just clear of
// them.
struct Probes {
  std::vector<Vec2> within, clear;
};

Probes AroundAndWithin(const Decal& mark) {
  // 0.36 stands for half her width. For a round mark of radius 1 the inner points lie at 1 - 0.36
  // = 0.64, where her whole body is inside, and the outer at 1 + 0.46 = 1.46, which leaves a gap
  // of 0.1 between her and the edge.
  constexpr float kHer = 0.36f, kInset = kHer, kBeyond = kHer + 0.1f;
  const Vec2 half = mark.size / 2.f, middle = mark.offset;
  if (mark.form == Decal::Form::Lane) {
    const auto edges = [&](float out) {
      return std::vector<Vec2>{middle + Vec2(half.x + out, 0), middle - Vec2(half.x + out, 0),
                               middle + Vec2(0, half.y + out), middle - Vec2(0, half.y + out)};
    };
    std::vector<Vec2> within = edges(-kInset);
    within.push_back(middle);
    return {within, edges(kBeyond)};
  }
  // Any form but a lane is taken as a circle whose diameter is size.x; size.y is not used.
  const auto around = [&](float out) {
    const float r = half.x + out;
    return std::vector<Vec2>{middle + Vec2(r, 0), middle - Vec2(r, 0), middle + Vec2(0, r),
                             middle - Vec2(0, r)};
  };
  std::vector<Vec2> within = around(-kInset);
  within.push_back(middle);
  return {within, around(kBeyond)};
}

class RedMarks : public StageTest {
 protected:
  static bool Touched() {
    // Poison and bleeding count as a touch even if no hit points are gone yet.
    return vitals().PlayerCurHP() < vitals().PlayerMaxHP || vitals().DebufPoison.on ||
           vitals().DebuffBlood.on;
  }

  // Whether she is touched standing at `point` of a mark laid around her.
  bool TouchedAt(const Announcement& announcement, Vec2 point) {
    constexpr float kTurn = 30;
    Enter();
    const Vec3 her = ThePlayer().position();
    Object& mark = Lay(announcement.mark, 4, Vec3(0, 0.5f, 0), Yaw(kTurn)).object();
    // She stays put and the mark is moved instead: its centre is set back from her by the turned
    // point, so that `point` comes to lie under her. The turn of 30 degrees also catches a strike
    // that ignores the way its mark faces.
    mark.SetPosition(AtHeight(her - Yaw(kTurn) * Vec3(point.x, 0, point.y), 0.5f));
    bool touched = false;
    // Stops at the first touch; a miss has to last the whole time the announced strike needs to
    // come and go.
    WaitUntil([&] { return touched = Touched(); }, announcement.seconds);
    return touched;
  }

  static const Decal& RedMarkOf(Kind kind) {
    Object& mark = Take(kind);
    const Decal* red = nullptr;
    mark.ForEach<Decal>([&](const Decal& decal) {
      // Both colours are compared at full alpha, so a faint mark still matches. If several decals
      // are red, the last one visited is used.
      if (decal.color.WithAlpha(1) == kDangerRed.WithAlpha(1)) red = &decal;
    });
    ReturnToPool(mark);
    if (!red) throw std::runtime_error("no red mark");
    return *red;
  }
};

TEST_F(RedMarks, WhatTheyAnnounceLandsOnWhoeverStandsWithinAndNeverOnWhoeverStandsClear) {
  for (const Announcement& announcement : kAnnouncements) {
    SCOPED_TRACE(InfoOf(announcement.mark).kindName);
    Enter();
    const Probes probes = AroundAndWithin(RedMarkOf(announcement.mark));
    for (const Vec2 point : probes.within)
      EXPECT_TRUE(TouchedAt(announcement, point)) << point.x << ", " << point.y;
    for (const Vec2 point : probes.clear)
      EXPECT_FALSE(TouchedAt(announcement, point)) << point.x << ", " << point.y;
  }
}

}  // namespace
}  // namespace sb
