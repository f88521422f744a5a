// The final stage's nine steps: the demon king's three forms, which share one pool of hit points, and the
// four kings who come back between them, each through the next-stage choice and the level-up that follows it.
#include "game/enemies/bosses/final_bosses.h"
#include "game/run/player_die.h"
#include "platform/ui/controls.h"
#include "platform/visual/model.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAreArray;
using testing::SizeIs;

constexpr double kMillion = 1'000'000;

// Who each step brings and with what, and how far the test then takes the hit points. A king is taken to
// `hitTo` and falls; a form withdraws there, or for `Death` turns to fight and is then killed.
struct Appearance {
  int step;
  Kind boss;
  double hp, maxHp;
  double hitTo;
};

// Each blow lands a little past the mark, as a spell's does.
constexpr Appearance kInOrder[] = {
    {1, Kind::DeathMage, 300 * kMillion, 300 * kMillion, 279 * kMillion},
    {2, Kind::ScorpionKing, 10 * kMillion, 10 * kMillion, 0},
    {3, Kind::DeathMage, 269 * kMillion, 300 * kMillion, 229 * kMillion},
    {4, Kind::SunfloraPixie, 20 * kMillion, 20 * kMillion, 0},
    {5, Kind::NightMare, 209 * kMillion, 209 * kMillion, 169 * kMillion},
    {6, Kind::SnakeNaga, 30 * kMillion, 30 * kMillion, 0},
    {7, Kind::NightMare, 139 * kMillion, 209 * kMillion, 99 * kMillion},
    {8, Kind::Wraith, 40 * kMillion, 40 * kMillion, 0},
    {9, Kind::Death, 59 * kMillion, 59 * kMillion, 29 * kMillion},
};

// Every blow far beyond what is left: each form still comes with something to lose before its mark.
constexpr double kHuge = -1e15;
constexpr Appearance kOverwhelmed[] = {
    {1, Kind::DeathMage, 300 * kMillion, 300 * kMillion, kHuge},
    {2, Kind::ScorpionKing, 10 * kMillion, 10 * kMillion, kHuge},
    {3, Kind::DeathMage, 240 * kMillion, 300 * kMillion, kHuge},
    {4, Kind::SunfloraPixie, 20 * kMillion, 20 * kMillion, kHuge},
    {5, Kind::NightMare, 180 * kMillion, 180 * kMillion, kHuge},
    {6, Kind::SnakeNaga, 30 * kMillion, 30 * kMillion, kHuge},
    {7, Kind::NightMare, 110 * kMillion, 180 * kMillion, kHuge},
    {8, Kind::Wraith, 40 * kMillion, 40 * kMillion, kHuge},
    {9, Kind::Death, 40 * kMillion, 40 * kMillion, kHuge},
};

// What the boss bar calls each of them.
std::string BarName(Kind boss) {
  const std::pair<Kind, const char*> kNames[] = {{Kind::DeathMage, "Vodura"},
                                                 {Kind::ScorpionKing, "Scorpion King"},
                                                 {Kind::SunfloraPixie, "Zazuzaze Dudav"},
                                                 {Kind::NightMare, "Vodura the Nightmare"},
                                                 {Kind::SnakeNaga, "Snake Naga"},
                                                 {Kind::Wraith, "The Wraith"},
                                                 {Kind::Death, "Vodura, Death Itself"}};
  return std::ranges::find(kNames, boss, &std::pair<Kind, const char*>::first)->second;
}

// The director's slices of the stage's 52 kinds for the kings' summons.
size_t KindsOfStep(int step) {
  constexpr size_t kKings[] = {7, 11, 15, 15};
  return step % 2 == 1 ? 52 : kKings[step / 2 - 1];
}

class FinalStage : public StageTest {
 protected:
  // She cannot fall by accident, and no one summons, so that the steps alone decide what stands on the field.
  void Begin() {
    Data record = Regular();
    record.Stage = 5;
    record.TotalKill = 900;
    Enter(5, record);
    vitals().PlayerMaxHP = 1e12;
    vitals().SetPlayerCurHP(1e12);
    director().curseSpeed_MaxEnemy = 0;
    director().SetEnabled(true);
    // As the level-up panel of her arrival does when it closes.
    director().StartNextStep();
    Frame();
  }

  // The next-stage choice, its first card and the level-up after it, as she would take them.
  void MoveOn() {
    UntilControl("ResetNextStageChoice::ChooseReward_0", 15);
    Wait(0.5f);
    Tap("ResetNextStageChoice::ChooseReward_0");
    TakeLevelUp();
  }

  void TakeLevelUp() {
    UntilControl("ResetPanel_Levelup::ChooseReward_0", 10);
    Tap("ResetPanel_Levelup::ChooseReward_0");
    UntilControl("ResetPanel_Levelup::ClosePanel", 2);
    Tap("ResetPanel_Levelup::ClosePanel");
  }

  // The one boss of that kind out of its pool.
  static EnemyAI& Standing(Kind kind) {
    const std::vector<Object*> standing = InPlay(kind);
    if (standing.size() != 1) throw std::runtime_error("not one " + std::string(InfoOf(kind).kindName));
    return standing.front()->Need<EnemyAI>();
  }

  static std::string BarText() { return director().BossHP_bar_text->Need<Label>().text(); }
  static float BarValue() { return director().BossHP_bar->Need<Slider>().value(); }

  // Through all nine steps; `during` runs once each step's boss stands.
  void Walk(std::span<const Appearance> steps, const std::function<void(int)>& during = {}) {
    for (const Appearance& row : steps) {
      SCOPED_TRACE(row.step);
      if (row.step > 1) MoveOn();
      if (row.step == 2) {
        Wait(2.9f);
        EXPECT_THAT(InPlay(row.boss), SizeIs(0)) << "the first king waits a moment";
      }
      ASSERT_TRUE(WaitUntil([&] { return InPlay(row.boss).size() == 1; }, 1)) << "no boss came";
      Frame();
      EXPECT_EQ(director().stepsStarted, row.step);
      EXPECT_EQ(director().stepsEnded, row.step - 1);
      EnemyAI& boss = Standing(row.boss);
      EXPECT_DOUBLE_EQ(boss.CurHp, row.hp);
      EXPECT_DOUBLE_EQ(boss.MaxHp, row.maxHp);
      EXPECT_EQ(BarText(), N0(row.hp) + " / " + N0(row.maxHp));
      EXPECT_TRUE(Shows(BarName(row.boss)));
      EXPECT_FLOAT_EQ(BarValue(), static_cast<float>(row.hp) / static_cast<float>(row.maxHp));
      EXPECT_THAT(director().enemy, SizeIs(KindsOfStep(row.step)));
      if (during) during(row.step);
      if (row.step % 2 == 0) {
        Fell(boss, row);
      } else {
        Withdrew(boss, row);
      }
    }
  }

  void Withdrew(EnemyAI& form, const Appearance& row) {
    form.CurHp = row.hitTo;
    Frame();
    if (row.boss == Kind::Death) return Triumphs(form);
    EXPECT_THAT(InPlay(row.boss), SizeIs(0)) << "it withdrew";
    EXPECT_FALSE(PlayerIsDead());
    EXPECT_EQ(director().stepsEnded, row.step);
    EXPECT_EQ(director().LastBossHP, row.hitTo);
    Frame();
    EXPECT_FALSE(director().BossHP_bar->active()) << "the bar goes with it";
    Wait(1.8f);
    EXPECT_FALSE(director().MoveNextStage) << "the way on opens two seconds later";
  }

  void Fell(EnemyAI& king, const Appearance& row) {
    EXPECT_EQ(king.object().GetInChildren<Model>()->darkness, 1) << "ashen in the demon king's service";
    EXPECT_EQ(king.restructCount, row.boss == Kind::Wraith ? 200 : 0);
    king.restructCount = 0;
    king.CurHp = row.hitTo;
    Wait(9.5f);
    EXPECT_FALSE(director().BossHP_bar->active()) << "the bar goes with him";
    EXPECT_FALSE(director().MoveNextStage) << "the way on opens ten seconds after his fall";
    EXPECT_EQ(director().stepsEnded, row.step - 1);
  }

  void Triumphs(EnemyAI& death) {
    EXPECT_TRUE(death.boss) << "he turns to fight to the end";
    EXPECT_EQ(director().stepsEnded, FinalSequence::kLastStep);
    EXPECT_EQ(Database::data.Stage, 5);
    death.CurHp = 0;
    Wait(0.5f);
    EXPECT_EQ(Database::data.Stage, 6);
    EXPECT_EQ(Database::data.TotalKill, 0);
    EXPECT_TRUE(manager().EndBossPopUp->activeSelf());
    EXPECT_TRUE(Shows("Vodura has fallen!"));
    social.Poll(0);
    EXPECT_THAT(social.scores, ElementsAreArray({std::pair<std::string, int64_t>("kills_stage5", 900)}));
  }
};

TEST_F(FinalStage, NineStepsRunInOrderAndTheFormsCarryTheirHitPointsOn) {
  Begin();
  EXPECT_FALSE(Database::data.Stage5_Mask);
  Walk(kInOrder);
}

TEST_F(FinalStage, OneHugeHitOnEachBossStillBringsEveryFormAliveWithASaneBar) {
  Begin();
  Walk(kOverwhelmed);
}

TEST_F(FinalStage, AFallAndARevivalInTheMiddleLeaveTheStepsAsTheyWere) {
  Begin();
  Walk(kInOrder, [&](int step) {
    if (step != 3 && step != 4) return;
    EnemyAI& boss = Standing(kInOrder[step - 1].boss);
    const double before = boss.CurHp;
    vitals().Invin = false;
    vitals().SetPlayerCurHP(0);
    vitals().DieIfSpent();
    UntilControl("RevivalButton::RevivalSpendGold", 10);
    Tap("RevivalButton::RevivalSpendGold");
    TakeLevelUp();
    EXPECT_EQ(director().stepsStarted, step);
    EXPECT_EQ(&Standing(kInOrder[step - 1].boss), &boss);
    EXPECT_EQ(boss.CurHp, before);
    vitals().SetPlayerCurHP(1e12);
  });
}

TEST_F(FinalStage, ABossLeftFarBehindIsBroughtBackWithAllItHad) {
  Begin();
  // The forms are fetched past 25 units; the Scorpion King, like any enemy, past 30.
  const struct {
    const Appearance& row;
    std::vector<float> distances;
  } cases[] = {{kInOrder[0], {26, 40}}, {kInOrder[1], {40}}};
  for (const auto& [row, distances] : cases) {
    SCOPED_TRACE(row.step);
    if (row.step > 1) MoveOn();
    ASSERT_TRUE(WaitUntil([&, kind = row.boss] { return InPlay(kind).size() == 1; }, 4));
    EnemyAI& boss = Standing(row.boss);
    boss.CurHp = row.hp - 12345;
    for (const float away : distances) {
      boss.object().SetPosition(ThePlayer().position() + Vec3(away, 0, 0));
      Frame();
      const Vec3 offset = glm::abs(boss.object().position() - ThePlayer().position());
      EXPECT_LE(std::max(offset.x, offset.z), 10);
      EXPECT_EQ(&Standing(row.boss), &boss) << "moved, not exchanged";
      EXPECT_EQ(boss.CurHp, row.hp - 12345);
    }
    EXPECT_EQ(director().stepsEnded, row.step - 1);
    if (row.step == 1) {
      boss.CurHp = row.hitTo;
      Frame();
    }
  }
}

struct Blow {
  const char* name;
  Kind form;
  int roll;
  // Which way she walks out of its mark.
  Vec2 dodge;
};

const Blow kBlows[] = {
    {"the mage's shadow cleave", Kind::DeathMage, 2, {1, 0}},
    {"the mage's bomb, thrown as he summons", Kind::DeathMage, 3, {1, 0}},
    {"the nightmare's spin", Kind::NightMare, 1, {0, -1}},
    {"the nightmare's shadow cleave", Kind::NightMare, 2, {1, 0}},
    {"death's pool of blood", Kind::Death, 1, {1, 0}},
};

TEST_F(FinalStage, TheFormsMarkedBlowsLandOnAStillPlayerAndMissOneWhoWalksOut) {
  for (const Blow& blow : kBlows) {
    for (const bool dodging : {false, true}) {
      SCOPED_TRACE(std::string(blow.name) + (dodging ? ", dodged" : ""));
      Enter(5, Regular());
      // The summon brings no one who could hurt her too.
      director().MinCount = director().MaxCount = 0;
      EnemyAI& form = Spawn(blow.form, {0, 2.5f}, 1e9);
      form.Damage = 10;
      form.nav->speed = 0;
      // Long enough to have turned to her.
      Wait(2);
      FinalForm& rule = form.object().Need<FinalForm>();
      rule.curTime = 0;
      rule.randAttackTime = 0;
      Chance().Script({5, blow.roll});
      Wait(0.2f);
      const double lost = StandOrWalkOut(dodging, blow.dodge, 2.5f);
      if (dodging) {
        EXPECT_EQ(lost, 0);
      } else {
        EXPECT_GT(lost, 0);
      }
    }
  }
}

// Each form walks up to a mage who stands still and holds its ground where she is clear of it and its blows
// still land.
TEST_F(FinalStage, TheFormsStopShortOfAStillPlayerWhereTheirBlowsLand) {
  for (const Blow& blow : kBlows) {
    SCOPED_TRACE(blow.name);
    Enter(5, Regular());
    director().MinCount = director().MaxCount = 0;
    EnemyAI& form = Spawn(blow.form, {0, 9}, 1e9);
    form.Damage = 10;
    const auto away = [&] { return Distance(form.object().position(), ThePlayer().position()); };
    ASSERT_TRUE(WaitUntil([&] { return away() < 3 && glm::length(form.nav->velocity()) < 0.01f; }, 10));
    EXPECT_GT(away(), 2);
    EXPECT_LT(away(), 2.6f);

    // Whatever it did on the way is over; now the blow under test.
    Wait(2);
    FinalForm& rule = form.object().Need<FinalForm>();
    rule.ResetAttack();
    rule.randAttackTime = 0;
    vitals().SetPlayerCurHP(vitals().PlayerMaxHP);
    Chance().Script({5, blow.roll});
    Wait(0.2f);
    EXPECT_GT(StandOrWalkOut(false, {}, 2.5f), 0);
  }
}

}  // namespace
}  // namespace sb
