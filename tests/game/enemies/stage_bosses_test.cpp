// The kings of the meadow, the highlands and the graveyard.
#include "game/enemies/attacks/hazards.h"
#include "game/enemies/bosses/snake_naga.h"
#include "game/enemies/bosses/sunflora_pixie.h"
#include "game/enemies/bosses/wraith.h"
#include "game/pools/pool.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// What tells one king from another, so that a single test body can run for all three.
struct King {
  Kind kind;
  int stage;
  float strength;
  // A pointer to a member, so the loop can read a different flag of the record for each king.
  bool Data::*mask;
  const char* name;
};

const King kKings[] = {
    {Kind::SunfloraPixie, 2, 80, &Data::Stage2_Mask, "Zazuzaze Dudav"},
    {Kind::SnakeNaga, 3, 100, &Data::Stage3_Mask, "Snake Naga"},
    {Kind::Wraith, 4, 50, &Data::Stage4_Mask, "The Wraith"},
};

// The table must stay in stage order without gaps, since stage 3 reads index 1. Stages 2 to 4 are
// valid; nothing checks the range.
const King& KingOf(int stage) { return kKings[stage - 2]; }

// Offers two ways to get a king. Summoned goes through the director, for tests of the arrival, the
// bar and the fall. Rooted and Rolling place him directly and hold him still, for tests of one
// chosen move. Both expect Enter to have been called first.
class StageBosses : public StageTest {
 protected:
  void Enter(int stage, Data record = Regular()) {
    // Lifts the record to at least this stage; a record that is already further on keeps its
    // progress, which the replay and frontier tests depend on.
    record.Stage = std::max(record.Stage, stage);
    StageTest::Enter(stage, record);
  }

  // The way the director brings the stage's king: at its kill total.
  EnemyAI& Summoned(int stage) {
    manager().kill = static_cast<float>(director().MaxSummon);
    director().summon_count += director().MaxSummon;
    director().SetEnabled(true);
    Frame();
    const std::vector<Object*> kings = InPlay(KingOf(stage).kind);
    // Throws because a function that returns a reference cannot use the ASSERT macros, which
    // return nothing.
    if (kings.size() != 1) throw std::runtime_error("no king came");
    return kings.front()->Need<EnemyAI>();
  }

  // Rooted at `offset` from her, as good as unkillable, and about to choose.
  Boss& Rooted(int stage, Vec2 offset, double damage = 4) {
    EnemyAI& king = Spawn(KingOf(stage).kind, offset, 1e9);
    king.Damage = damage;
    king.nav->speed = 0;
    Boss& rule = king.object().Need<Boss>();
    // This frame passes before the delay is zeroed, so the choice falls in the next one and the
    // caller can still script its rolls.
    Frame();
    rule.randAttackTime = 0;
    return rule;
  }

  // Rooted, then rolling these: the next delay, the move, and whatever the move draws.
  Boss& Rolling(int stage, Vec2 offset, const std::vector<int>& rolls) {
    Boss& rule = Rooted(stage, offset);
    // Scripted numbers are drawn in order, so the delay has to come first: rolls {2, 0, 0} are
    // drawn as 3, 2, 0, 0. One draw more or less in a move would shift all that follow.
    Chance().Script({3});
    for (const int roll : rolls) Chance().Script({roll});
    // The king draws his numbers and starts the move in this frame.
    Frame();
    return rule;
  }

  // Measured from full health, so it equals the damage taken as long as she started whole and
  // nothing healed her.
  static double Lost() { return vitals().PlayerMaxHP - vitals().PlayerCurHP(); }
  static std::string BarText() { return director().BossHP_bar_text->Need<Label>().text(); }
};

TEST_F(StageBosses, EachComesAtItsKillTotalWithItsStrengthAndItsBar) {
  for (const King& king : kKings) {
    SCOPED_TRACE(king.name);
    Enter(king.stage);
    EnemyAI& boss = Summoned(king.stage);
    EXPECT_TRUE(boss.boss);
    // Strength multiplies the director's current health figure: if that stood at 2, the meadow's
    // king would have 160.
    EXPECT_DOUBLE_EQ(boss.MaxHp, king.strength * director().enemy_MaxHp);
    EXPECT_FALSE(Database::data.*king.mask);

    boss.MaxHp = 12345;
    // The fraction tells the two displays apart: the text drops it, while the slider keeps it.
    boss.CurHp = 6789.4;
    Frame();
    EXPECT_EQ(BarText(), "6,789 / 12,345");
    EXPECT_FLOAT_EQ(director().BossHP_bar->Need<Slider>().value(), 6789.4f / 12345);
    EXPECT_TRUE(Shows(king.name));
    // Compared both ways, so the line must show for the Wraith and must be absent for the others.
    EXPECT_EQ(Shows("Revivals left: 300"), king.kind == Kind::Wraith);
  }
}

// One scripted move, with the king's place relative to her and the numbers that make him choose
// it.
struct Swing {
  const char* name;
  int stage;
  Vec2 from;
  // The move, then whatever it draws.
  std::vector<int> rolls;
  // Which way she walks out of its mark.
  Vec2 dodge;
};

// The king stands on the positive z side. Most marks are left sideways along x; the slash and the
// spin are left by backing straight away from him.
const Swing kSwings[] = {
    {"seed shot", 2, {0, 4}, {1}, {1, 0}},      {"storm beam", 2, {0, 4}, {2}, {1, 0}},
    {"storm wall", 2, {0, 4}, {6}, {1, 0}},     {"poison bombs", 3, {0, 5}, {2, 0, 0}, {1, 0}},
    {"spat poison", 3, {0, 2.8f}, {3}, {1, 0}}, {"poison cleave", 3, {0, 4}, {4}, {1, 0}},
    {"stab", 4, {0, 3}, {1}, {1, 0}},           {"slash", 4, {0, 2.5f}, {2}, {0, -1}},
    {"spin", 4, {0, 2}, {3}, {0, -1}},
};

TEST_F(StageBosses, EveryMarkedAttackLandsOnAStillPlayerAndMissesOneWhoWalksOut) {
  for (const Swing& move : kSwings) {
    for (const bool dodging : {false, true}) {
      SCOPED_TRACE(std::string(move.name) + (dodging ? ", dodged" : ""));
      Enter(move.stage);
      Boss& rule = Rolling(move.stage, move.from, move.rolls);
      // She stands still at first in both runs, so the attack is aimed at the same spot whether or
      // not she then walks.
      Wait(0.25f);
      if (dodging) Steer(move.dodge);
      // Once the swing is over, nothing more.
      Wait(1.8f);
      // Holds off a second move, so that any damage belongs to the one under test. The 3.2 seconds
      // that follow give slow effects time to land.
      rule.randAttackTime = 100;
      Wait(3.2f);
      Release();
      if (dodging) {
        EXPECT_EQ(Lost(), 0);
      } else {
        EXPECT_GT(Lost(), 0);
      }
    }
  }
}

TEST_F(StageBosses, EachFallClearsItsStageOnceAndReportsTheRunsBest) {
  for (const King& king : kKings) {
    for (const bool replay : {false, true}) {
      SCOPED_TRACE(std::string(king.name) + (replay ? ", replayed" : ""));
      Data record = Regular();
      // A record one stage further on means this stage was cleared before. For the meadow, a first
      // clear goes from 2 to 3, empties the kill total and reports 1200; a replay stays at 3,
      // keeps 1200 and reports nothing.
      record.Stage = king.stage + (replay ? 1 : 0);
      record.TotalKill = 1200;
      Enter(king.stage, record);
      // The list outlives the stage, so reports from the previous turn of the loop would be
      // counted again.
      social.scores.clear();
      EnemyAI& boss = Summoned(king.stage);
      // Without this the Wraith would rise again instead of falling.
      boss.restructCount = 0;
      boss.CurHp = 0;
      Frame();
      EXPECT_FALSE(director().enabled());
      EXPECT_FLOAT_EQ(Time::scale, 0.2f);
      EXPECT_EQ(BarText(), "0 / " + N0(boss.MaxHp));
      Wait(0.5f);
      EXPECT_TRUE(manager().EndBossPopUp->activeSelf());
      EXPECT_EQ(Database::data.Stage, king.stage + 1);
      EXPECT_EQ(Database::data.TotalKill, replay ? 1200 : 0);
      // Polled in both cases, so an empty list on a replay does not merely mean that a report is
      // still waiting.
      social.Poll(0);
      if (replay) {
        EXPECT_THAT(social.scores, IsEmpty());
      } else {
        EXPECT_THAT(social.scores, ElementsAre(std::pair<std::string, int64_t>(
                                       "kills_stage" + std::to_string(king.stage), 1200)));
      }
    }
  }
}

TEST_F(StageBosses, EachLeftFarBehindIsBroughtBackWithAllItHad) {
  for (const King& king : kKings) {
    SCOPED_TRACE(king.name);
    Enter(king.stage);
    EnemyAI& boss = Summoned(king.stage);
    boss.CurHp = 777;
    // He cannot walk, so any change of place comes from being brought back.
    boss.nav->speed = 0;
    const int revivals = boss.restructCount;
    // 24.5 is just inside the limit and must leave him alone; 26, below, is just past it.
    boss.object().SetPosition(ThePlayer().position() + Vec3(24.5f, 0, 0));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(boss.object().position().x, ThePlayer().position().x + 24.5f);

    boss.object().SetPosition(ThePlayer().position() + Vec3(0, 0, -26));
    Frame();
    const Vec3 offset = glm::abs(boss.object().position() - ThePlayer().position());
    EXPECT_LE(std::max(offset.x, offset.z), 10);
    // Near her again, but not on top of her.
    EXPECT_GT(std::max(offset.x, offset.z), 3);
    // The same object has to be moved; a fresh one from the pool would have lost his health and
    // revivals.
    EXPECT_THAT(InPlay(king.kind), ElementsAre(&boss.object()));
    EXPECT_TRUE(boss.boss);
    EXPECT_EQ(boss.CurHp, 777);
    EXPECT_EQ(boss.restructCount, revivals);
  }
}

// What a move that waits for room does when the field is full, and what it does with room.
struct Summon {
  int stage;
  int roll;
  // With no time-out, the meadow's king re-arms at once.
  bool rearmsAtOnce;
};

TEST_F(StageBosses, ASummonCallsABatchOnlyWhileThereIsRoom) {
  // The graveyard's king has two moves that summon, so he takes two rows.
  const Summon summons[] = {{2, 5, true}, {3, 1, false}, {4, 4, false}, {4, 5, false}};
  for (const Summon& summon : summons) {
    for (const int cap : {200, 0}) {
      SCOPED_TRACE(testing::Message()
                   << "stage " << summon.stage << " roll " << summon.roll << " cap " << cap);
      Enter(summon.stage);
      director().curseSpeed_MaxEnemy = cap;
      // Read before the king is placed. The check below asks for more than one added, so a single
      // increment is not taken for a batch.
      const int before = director().summon_count;
      const Boss& rule = Rolling(summon.stage, {0, 4}, {summon.roll});
      Wait(2);
      EXPECT_EQ(director().summon_count > before + 1, cap > 0);
      // Still set after two seconds means he is waiting for room; with room, the move is over by
      // then.
      EXPECT_EQ(rule.attack, cap == 0 && !summon.rearmsAtOnce);
    }
  }
}

TEST_F(StageBosses, ABossThatWaitsForRoomIsReArmedTwentySecondsLater) {
  for (const int stage : {3, 4}) {
    SCOPED_TRACE(stage);
    Enter(stage);
    director().curseSpeed_MaxEnemy = 0;
    const Boss& rule = Rolling(stage, {0, 4}, {stage == 3 ? 1 : 4});
    // 19.5 and 20.5 seconds bracket the time-out. The cap stays at 0 throughout, so it is time and
    // not room that frees him.
    Wait(19.5f);
    EXPECT_TRUE(rule.attack);
    Wait(1);
    EXPECT_FALSE(rule.attack);
  }
}

class ZazuzazeDudav : public StageBosses {
 protected:
  // Starts the heal, then sets her health, so a tenth of her whole is 100 and not a share of the
  // huge health she was placed with.
  SunfloraPixie& Healing(double share) {
    SunfloraPixie& pixie = Rolling(2, {0, 4}, {3}).object().Need<SunfloraPixie>();
    EnemyAI& ai = pixie.object().Need<EnemyAI>();
    ai.MaxHp = 1000;
    ai.CurHp = share * ai.MaxHp;
    return pixie;
  }
};

TEST_F(ZazuzazeDudav, HealsATenthInTenBeatsAndNeverBeyondHerWhole) {
  for (const double share : {0.5, 0.95}) {
    SCOPED_TRACE(share);
    Enter(2);
    const SunfloraPixie& pixie = Healing(share);
    // Halfway: the aura stands and beats have been counted. By 2.8 seconds the heal has to be
    // over.
    Wait(1);
    EXPECT_THAT(InPlay(Kind::SunfloraPixie_HealAura), SizeIs(1));
    EXPECT_GT(pixie.recoveryCount, 0);
    Wait(1.8f);
    // From 500 she reaches 600; from 950 the sum of 1050 is held to 1000, though the text still
    // names the full 100.
    EXPECT_DOUBLE_EQ(pixie.object().Need<EnemyAI>().CurHp, std::min(share + 0.1, 1.0) * 1000);
    EXPECT_TRUE(Shows("HP + 100.0"));
    EXPECT_THAT(InPlay(Kind::SunfloraPixie_HealAura), IsEmpty());
    EXPECT_EQ(pixie.recoveryCount, 0);
    EXPECT_FALSE(pixie.attack);
  }
}

// Also at its very first moment, or she would be left waiting for a heal that never ends.
TEST_F(ZazuzazeDudav, AStunBreaksHerHeal) {
  for (const float into : {0.f, 1.f}) {
    SCOPED_TRACE(into);
    Enter(2);
    const SunfloraPixie& pixie = Healing(0.5);
    Wait(into);
    EnemyAI& ai = pixie.object().Need<EnemyAI>();
    ai.stun = true;
    ai.stunMaxTime = 0.5f;
    // One frame must clear the aura, the beat count and the attack flag together; a flag left set
    // would keep her from choosing again.
    Frame();
    EXPECT_THAT(InPlay(Kind::SunfloraPixie_HealAura), IsEmpty());
    EXPECT_EQ(pixie.recoveryCount, 0);
    EXPECT_FALSE(pixie.attack);
    Wait(2.5f);
    // Beats counted before the stun must leave no health behind, and the wait is long enough for a
    // heal that had carried on to show.
    EXPECT_EQ(ai.CurHp, 500);
    EXPECT_THAT(InPlay(Kind::SunfloraPixie_HealAura), IsEmpty());
  }
}

TEST_F(ZazuzazeDudav, RaisesAStormWallOnlyUntilTheMeadowIsFirstCleared) {
  const struct {
    int frontier;
    bool wall, summons;
  } cases[] = {{2, true, false}, {3, false, true}, {5, false, false}, {6, false, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.frontier);
    Data record = Regular();
    record.Stage = row.frontier;
    Enter(2, record);
    const int before = director().summon_count;
    const Boss& rule = Rolling(2, {0, 4}, {6});
    EXPECT_EQ(rule.attack, row.wall || row.summons);
    Wait(1.5f);
    // The mark and the wall are counted together, since either may be standing at this moment.
    EXPECT_EQ(InPlay(Kind::StormWall).size() + InPlay(Kind::StormWall_TargetArea).size(), row.wall ? 1 : 0);
    EXPECT_EQ(director().summon_count > before + 1, row.summons);
  }
}

TEST_F(ZazuzazeDudav, ScattersPollenRoundThePlayer) {
  Enter(2);
  // Roll 4 picks the pollen and the 3 after it is how many fall.
  Rolling(2, {0, 4}, {4, 3});
  Wait(1.5f);
  EXPECT_THAT(InPlay(Kind::Pollen), SizeIs(3));
}

class TheWraith : public StageBosses {};

TEST_F(TheWraith, RisesWholeUntilHisRevivalsAreSpentAndOnlyThenFalls) {
  Enter(4);
  EnemyAI& wraith = Summoned(4);
  // Two instead of his usual 300, so the last revival is within reach.
  wraith.restructCount = 2;
  wraith.nav->speed = 0;
  Frame();
  EXPECT_TRUE(Shows("Revivals left: 2"));
  for (const int left : {1, 0}) {
    // Below zero, to show that he rises at exactly his full health and does not carry the excess
    // over.
    wraith.CurHp = -5;
    Wait(3);
    EXPECT_FALSE(wraith.dead);
    EXPECT_EQ(wraith.CurHp, wraith.MaxHp);
    EXPECT_EQ(Database::data.Stage, 4);
    EXPECT_EQ(Shows("Revivals left: 1"), left == 1);
  }
  // At zero the line disappears instead of showing a 0.
  EXPECT_FALSE(Shows("Revivals left: 0"));
  // The two risings added no kills: the total is still the one that brought him.
  EXPECT_EQ(manager().kill, director().MaxSummon);

  wraith.CurHp = 0;
  Wait(0.5f);
  EXPECT_EQ(Database::data.Stage, 5);
  EXPECT_TRUE(manager().EndBossPopUp->activeSelf());
}

class SnakeNagaBoss : public StageBosses {};

TEST_F(SnakeNagaBoss, CleavesOnlyUntilTheHighlandsAreFirstCleared) {
  const struct {
    int frontier;
    bool cleaves, summons;
  } cases[] = {{3, true, false}, {4, false, true}, {5, false, false}, {6, false, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.frontier);
    Data record = Regular();
    record.Stage = row.frontier;
    Enter(3, record);
    const int before = director().summon_count;
    const Boss& rule = Rolling(3, {0, 4}, {4});
    EXPECT_EQ(rule.attack, row.cleaves || row.summons);
    // The mark is looked for early, while it still lies there; a summoned batch is given longer to
    // arrive.
    Wait(0.3f);
    EXPECT_THAT(InPlay(Kind::SnakeNaga_PoisonCleaveTargetArea), SizeIs(row.cleaves ? 1 : 0));
    Wait(1.5f);
    EXPECT_EQ(director().summon_count > before + 1, row.summons);
  }
}

TEST_F(SnakeNagaBoss, HisBombsHoldAThirdOfHisStrengthAndLieCloseToHer) {
  Enter(3);
  // After the move come the bomb's x and z offsets from her, so -2 and 1 must put it at (-2, 0, 1)
  // on the ground.
  Rolling(3, {0, 5}, {2, -2, 1});
  Wait(1.2f);
  const std::vector<Object*> bombs = InPlay(Kind::PoisonBomb);
  ASSERT_THAT(bombs, SizeIs(1));
  EXPECT_LT(Distance(bombs[0]->position(), AtHeight(ThePlayer().position(), 0) + Vec3(-2, 0, 1)), 1e-4f);
  // The 4 is the default damage from Rooted. The factor is the float 0.3f; the double 0.3 differs
  // by enough to fail this comparison.
  EXPECT_DOUBLE_EQ(bombs[0]->Need<PoisonBomb>().Damage, 4 * 0.3f);
}

}  // namespace
}  // namespace sb
