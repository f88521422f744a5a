/*
 * Plays the fight with the stage's boss from his arrival to the scene after his fall. Summoned
 * brings him through the director, for tests of his strength, his bar and the end of the stage;
 * Rooted spawns him directly at a fixed distance, for tests of single blows. He rolls for a blow
 * two seconds after the last, so the tests wait 1.9 s, script the roll and then let it happen.
 * Tests of the ending set his hit points to zero and follow the slow motion, the rewards, the
 * saved record and the countdown in order.
 */
#include "game/enemies/bosses/scorpion_king.h"
#include "game/enemies/story/boss_talk.h"
#include "game/pools/pool.h"
#include "game/progression/run_end.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ScorpionKing : public StageTest {
 protected:
  // The way the director brings him: at the stage's kill total.
  EnemyAI& Summoned() {
    manager().kill = 1000;
    // Raised along with the kills, so that the total summoned does not fall behind the total
    // killed.
    director().summon_count += 1000;
    director().SetEnabled(true);
    Frame();
    const std::vector<Object*> kings = InPlay(Kind::ScorpionKing);
    // Exactly one king must be in play, or the tests that follow would be measuring the wrong
    // enemy.
    if (kings.size() != 1) throw std::runtime_error("no king came");
    return kings.front()->Need<EnemyAI>();
  }

  // Rooted at `offset` from her, and as good as unkillable.
  static EnemyAI& Rooted(Vec2 offset, double damage) {
    EnemyAI& king = Spawn(Kind::ScorpionKing, offset, 1e9);
    king.Damage = damage;
    Scorpion_King& rule = king.object().Need<Scorpion_King>();
    // His rule has speeds of its own besides the agent's; all three are zeroed so that neither can
    // set him walking.
    rule.walkSpeed = rule.runSpeed = king.nav->speed = 0;
    return king;
  }

  static std::string BarText() { return director().BossHP_bar_text->Need<Label>().text(); }
  static size_t Pickups() {
    size_t count = 0;
    for (const Kind kind :
         {Kind::Coin_Bronze, Kind::Coin_Silver, Kind::Coin_Gold, Kind::Gem_Level1, Kind::Gem_Level2})
      count += InPlay(kind).size();
    return count;
  }
};

TEST_F(ScorpionKing, ComesAtTheKillTotalWithHisStrengthAndHisBar) {
  Enter();
  EnemyAI& king = Summoned();
  EXPECT_TRUE(king.boss);
  EXPECT_DOUBLE_EQ(king.MaxHp, 50 * director().enemy_MaxHp);
  EXPECT_FLOAT_EQ(king.object().Need<Scorpion_King>().runSpeed, 1.5f * director().speed);
  EXPECT_FALSE(Database::data.Stage1_Mask);

  king.MaxHp = 12345;
  // The fraction is dropped from the text but kept by the slider, which stands at 6789.4 / 12345,
  // about 0.55.
  king.CurHp = 6789.4;
  Frame();
  EXPECT_EQ(BarText(), "6,789 / 12,345");
  EXPECT_FLOAT_EQ(director().BossHP_bar->Need<Slider>().value(), 6789.4f / 12345);
  EXPECT_TRUE(Shows("Scorpion King"));
}

TEST_F(ScorpionKing, TheCameraSlidesAheadToShowHimAndComesBackWhenHeGoes) {
  Enter();
  const Object& camera = *FindWithTag("MainCamera");
  const auto ahead = [&camera] { return camera.position().z - ThePlayer().position().z; };
  // Measured before he comes, as the mark for both the slide of 2.5 ahead and the return.
  const float resting = ahead();
  EnemyAI& king = Summoned();
  Wait(2);
  EXPECT_NEAR(ahead(), resting + 2.5f, 1e-3f);
  EXPECT_NEAR(camera.position().x, ThePlayer().position().x, 1e-3f);

  // Once he has fallen, the clear popup takes the top of the screen and she has the loot to gather.
  king.CurHp = 0;
  Wait(4);
  EXPECT_TRUE(manager().EndBossPopUp->activeSelf());
  EXPECT_NEAR(ahead(), resting, 1e-3f);
}

struct Blow {
  const char* name;
  int roll;
  // Which way she walks out of its mark.
  Vec2 dodge;
  // Hit points lost when his Damage is 4: the tail and claws take it once, the beam twice, which
  // makes 8.
  double lost;
};

const Blow kBlows[] = {
    {"tail", 1, {0, -1}, 4},
    {"right claw", 2, {0, -1}, 4},
    {"left claw", 3, {0, -1}, 4},
    {"shadow beam, twice as hard", 8, {1, 0}, 8},
};

TEST_F(ScorpionKing, HisMarkedBlowsLandOnAStillPlayerAndMissOneWhoWalksOut) {
  for (const Blow& blow : kBlows) {
    for (const bool dodging : {false, true}) {
      SCOPED_TRACE(std::string(blow.name) + (dodging ? ", dodged" : ""));
      Enter();
      Rooted({0, 2}, 4);
      Wait(1.9f);
      Chance().Script({blow.roll});
      Wait(0.3f);
      EXPECT_EQ(StandOrWalkOut(dodging, blow.dodge, 2), dodging ? 0 : blow.lost);
    }
  }
}

// He walks up to a mage who stands still and holds his ground where she is clear of his body and his tail and
// his beam still land.
TEST_F(ScorpionKing, StopsShortOfAStillMageWhereHisTailAndHisBeamReachHer) {
  for (const Blow& blow : {kBlows[0], kBlows[3]}) {
    SCOPED_TRACE(blow.name);
    Enter();
    // His summons bring no one else who could hurt her.
    director().MinCount = director().MaxCount = 0;
    EnemyAI& king = Spawn(Kind::ScorpionKing, {0, 9}, 1e9);
    king.Damage = 4;
    const auto away = [&] { return Distance(king.object().position(), ThePlayer().position()); };
    // Being near is not enough, for he could still be walking; he must also have come to a stop.
    // The band checked after two more seconds, 1.8 to 2.4, is where he holds his ground.
    ASSERT_TRUE(WaitUntil([&] { return away() < 3 && glm::length(king.nav->velocity()) < 0.01f; }, 10));
    Wait(2);
    EXPECT_GT(away(), 1.8f);
    EXPECT_LT(away(), 2.4f);

    // Whatever he rolled on the way is over; now the blow under test.
    king.object().Need<Scorpion_King>().curTime = 0;
    vitals().SetPlayerCurHP(vitals().PlayerMaxHP);
    // His clock was just set back to zero, so this ends right before his next roll, whatever he
    // did on the way.
    Wait(1.9f);
    Chance().Script({blow.roll});
    Wait(0.3f);
    EXPECT_EQ(StandOrWalkOut(false, {}, 2), blow.lost);
  }
}

TEST_F(ScorpionKing, RollsOnlyWhileSheIsInReachAndAtMostEveryTwoSeconds) {
  Enter();
  Rooted({0, 2.5f}, 4);
  Wait(1.9f);
  // The 6 hurts nobody and the 1 is the tail. At 1.9 + 1.9 = 3.8 s she is still whole, as the
  // second roll is not due before 4 s; by 5.3 s the tail has landed once, for 4.
  Chance().Script({6, 1});
  Wait(1.9f);
  EXPECT_EQ(vitals().PlayerCurHP(), vitals().PlayerMaxHP);
  Wait(1.5f);
  EXPECT_EQ(vitals().PlayerCurHP(), vitals().PlayerMaxHP - 4);

  Enter();
  const Scorpion_King& far = Rooted({0, 3.5f}, 4).object().Need<Scorpion_King>();
  Wait(5);
  // Out of reach his clock runs on past two seconds without a roll to set it back.
  EXPECT_GT(far.curTime, 4.5f);
}

TEST_F(ScorpionKing, NeitherChasesNorRollsNorFallsWhileSheLiesDead) {
  Enter();
  EnemyAI& king = Rooted({0, 2}, 4);
  Wait(1);
  vitals().SetPlayerCurHP(0);
  vitals().DieIfSpent();
  Frame();
  // Read a frame after her death. If it is the same three seconds later, his rule has stood still
  // all that time.
  const float waited = king.object().Need<Scorpion_King>().curTime;
  king.CurHp = 0;
  Wait(3);
  EXPECT_FALSE(king.enabled());
  EXPECT_FALSE(king.dead);
  EXPECT_EQ(king.object().Need<Scorpion_King>().curTime, waited);
  // His hit points were at zero as well, yet a stage is not won once she is dead.
  EXPECT_EQ(Database::data.Stage, 1);
}

TEST_F(ScorpionKing, SummonsABatchOnlyWhileThereIsRoom) {
  for (const int cap : {40, 0}) {
    SCOPED_TRACE(cap);
    Enter();
    // With a cap of 0 there is no room for anyone, so the same roll of 4 must add nobody to the
    // count.
    director().curseSpeed_MaxEnemy = cap;
    Rooted({0, 2}, 0);
    const int before = director().summon_count;
    Wait(1.9f);
    Chance().Script({4});
    Wait(2);
    EXPECT_EQ(director().summon_count > before, cap > 0);
  }
}

TEST_F(ScorpionKing, FiresTheBeamOnlyUntilTheDesertIsFirstCleared) {
  for (const int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    Data record = Regular();
    record.Stage = stage;
    Enter(1, record);
    vitals().PlayerMaxHP = 1e9;
    vitals().SetPlayerCurHP(1e9);
    director().curseSpeed_MaxEnemy = 0;
    Rooted({0, 2}, 0);
    // The rolls are left to chance here, and two minutes allow up to sixty of them, enough for the
    // beam to turn up if it can.
    Wait(120);
    // A beam that has been fired goes back to wait in its pool, so a pool still empty means that
    // none was.
    EXPECT_EQ(ObjectPool_ShadowBeam::Instance().waiting().empty(), stage > 1);
  }
}

TEST_F(ScorpionKing, LeftFarBehindIsFetchedWithAllHeHad) {
  Enter();
  EnemyAI& king = Summoned();
  king.CurHp = 777;
  Scorpion_King& rule = king.object().Need<Scorpion_King>();
  rule.walkSpeed = rule.runSpeed = king.nav->speed = 0;
  const int counted = director().summon_count;
  // 26 to the side is still near enough to be left alone; the 31 behind her, tried next, is not.
  king.object().SetPosition(ThePlayer().position() + Vec3(26, 0, 0));
  Wait(0.5f);
  EXPECT_EQ(king.object().position().x, 26);

  king.object().SetPosition(ThePlayer().position() + Vec3(0, 0, -31));
  Frame();
  const Vec3 offset = glm::abs(king.object().position() - ThePlayer().position());
  EXPECT_LE(std::max(offset.x, offset.z), 10);
  EXPECT_GT(std::max(offset.x, offset.z), 3);
  // The same object has to come back, with its hit points and its boss flag, and without adding to
  // the count of summons; a fresh king would start at full strength.
  EXPECT_THAT(InPlay(Kind::ScorpionKing), ElementsAre(&king.object()));
  EXPECT_TRUE(king.boss);
  EXPECT_EQ(king.CurHp, 777);
  EXPECT_EQ(director().summon_count, counted);
}

TEST_F(ScorpionKing, HisFallEndsTheStageAndRaisesItsFrontier) {
  Data record = Regular();
  record.FailCount = 3;
  record.TotalKill = 1200;
  Enter(1, record);
  // Five bystanders, to show that his fall takes the others with it: the kills go from 1000 to
  // 1005.
  for (int i = 0; i < 5; ++i) Dummy({-4.f + 2.f * i, -4});
  EnemyAI& king = Summoned();
  king.CurHp = 0;
  Frame();
  EXPECT_FALSE(director().enabled());
  EXPECT_FLOAT_EQ(Time::scale, 0.2f);
  EXPECT_EQ(BarText(), "0 / " + N0(king.MaxHp));
  Wait(0.5f);
  for (const Object* scorpling : InPlay(Kind::Scorpling_Yellow)) EXPECT_TRUE(scorpling->Need<EnemyAI>().dead);
  EXPECT_EQ(manager().kill, 1005);
  EXPECT_THAT(Pickups(), testing::AllOf(testing::Ge(20), testing::Le(29)));

  EXPECT_EQ(Database::data.Stage, 2);
  EXPECT_EQ(Database::data.TotalKill, 0);
  EXPECT_EQ(Database::data.FailCount, 0);
  social.Poll(0);
  // The score sent is the 1200 held before the clear, though TotalKill itself is back at 0 by now.
  EXPECT_THAT(social.scores, ElementsAre(std::pair<std::string, int64_t>("kills_stage1", 1200)));
  EXPECT_THAT(log.lines, testing::IsSupersetOf({"Start Report", "Success Report"}));

  const std::vector<std::string> ends = bridge.Events("gt_end_play");
  ASSERT_THAT(ends, SizeIs(1));
  EXPECT_THAT(ends[0], testing::StartsWith("play_stage=1 result=success duration="));
  // The report counts the field as he fell: 1000 kills and the five bystanders still alive, before
  // their deaths are added.
  EXPECT_THAT(ends[0], testing::HasSubstr(" kill_num=1000 surviva_num=5 hp_times=0 treasurebox_time=0 "
                                          "stage_progress=1 upgradeitem_1001=basemagicdamage "));
  EXPECT_THAT(ends[0], testing::EndsWith(" upgradeitem_3005_level=1 failTimes=3 rewards_coin=0 "
                                         "rewards_gem=0 rewards_soul=0 eventId=gt_end_play"));

  Launch();
  EXPECT_EQ(Database::data.Stage, 2);
}

TEST_F(ScorpionKing, AFirstClearReportsOnlyWhenSignedInAndAReplayChangesNothing) {
  const struct {
    int stage;
    bool signedIn;
    size_t reports;
    // A first clear moves the frontier from 1 to 2 and empties the kill total, signed in or not.
    // With the frontier already at 2, both stay as they were.
    int stageAfter, totalKillAfter;
  } cases[] = {{1, true, 1, 2, 0}, {1, false, 0, 2, 0}, {2, true, 0, 2, 1200}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.stage << (row.signedIn ? " signed in" : ""));
    Data record = Regular();
    record.Stage = row.stage;
    record.TotalKill = 1200;
    Enter(1, record);
    social.isSignedIn = row.signedIn;
    social.scores.clear();
    // Below zero, as after a blow larger than what he had left, must end the stage just as zero
    // does.
    Summoned().CurHp = -3;
    Wait(0.5f);
    EXPECT_THAT(social.scores, SizeIs(row.reports));
    EXPECT_EQ(Database::data.Stage, row.stageAfter);
    EXPECT_EQ(Database::data.TotalKill, row.totalKillAfter);
    EXPECT_TRUE(manager().EndBossPopUp->activeSelf());
  }
}

TEST_F(ScorpionKing, TheClearPopupWaitsOutTheSlowFallThenCountsDownAndLeadsOn) {
  Enter();
  Summoned().CurHp = 0;
  Wait(4.5f);
  EXPECT_FLOAT_EQ(Time::scale, 0.2f);
  EXPECT_FALSE(Shows("The story goes on"));
  // Brings the total to 5.7 s, when normal speed is back and the countdown stands at 20. Nineteen
  // seconds later it is still running, and 1.5 more see it out.
  Wait(1.2f);
  EXPECT_FLOAT_EQ(Time::scale, 1);
  EXPECT_TRUE(Shows("20 s"));
  EXPECT_TRUE(CanTap("EndBossTxt::SkipHome"));
  Wait(19);
  EXPECT_EQ(SceneName(), "Stage1");
  Wait(1.5f);
  EXPECT_EQ(SceneName(), "After1Stage");
  EXPECT_FLOAT_EQ(Time::scale, 1);
}

// The countdown and its button come while the king's last words are still up, and neither covers the other.
TEST_F(ScorpionKing, TheClearCountdownLeavesHisLastWordsClear) {
  Enter();
  Summoned().CurHp = 0;
  ASSERT_TRUE(WaitUntil([this] { return Shows("The story goes on"); }, 8));
  const CTRL_BossMent& talk = TheController<CTRL_BossMent>();
  ASSERT_TRUE(Shows(talk.BossText->Need<Label>().text()));
  const auto shownAt = [](const Object& object) {
    for (const Widget& widget : LayOutInterface()) {
      if (widget.object == &object && widget.opacity > 0) return widget.visibleBounds();
    }
    // An object that is not drawn gives an empty box. Such a box overlaps nothing, so the test
    // first makes sure that neither is empty.
    return Box{};
  };
  const Box words = shownAt(*talk.BossSay_PopUp);
  const Box countdown = shownAt(*The<EndBossTxt>().txt2);
  EXPECT_FALSE(words.empty() || countdown.empty());
  EXPECT_TRUE(words.Intersect(countdown).empty());
}

TEST_F(ScorpionKing, TheClearPopupCanBeLeftAtOnceAndStandsStillInAPause) {
  Enter();
  Summoned().CurHp = 0;
  Wait(6);
  manager().OnPauseClick();
  // Longer than the whole countdown of 20 s, so the scene would have changed if the pause did not
  // hold it. The second click on pause resumes the game.
  Wait(30);
  EXPECT_EQ(SceneName(), "Stage1");
  manager().OnPauseClick();
  Tap("EndBossTxt::SkipHome");
  Frame();
  EXPECT_EQ(SceneName(), "After1Stage");
}

}  // namespace
}  // namespace sb
