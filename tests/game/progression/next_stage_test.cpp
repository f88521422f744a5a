#include "game/progression/next_stage.h"
#include "game/enemies/story/player_chat.h"
#include "game/pools/pool.h"
#include "game/progression/buffs.h"
#include "game/progression/field_drops.h"
#include "game/progression/magnetic_item.h"
#include "game/run/player_displays.h"
#include "game/run/spells/magic_ball.h"
#include "game/run/teleport.h"
#include "platform/visual/model.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first stage as a player finds it after its opening panels, with harmless enemies and no more coming,
// so that only the choice draws from chance.
class AreaChange : public StageTest {
 protected:
  void Open() {
    Data record = Regular();
    record.Armor = 0;
    Launch(record, "Stage1");
    Tap("StartPanel::CloseStartPanel");
    if (CanTap("SuggestionPackage::ClosePanel_Mag")) Tap("SuggestionPackage::ClosePanel_Mag");
    UntilControl("ResetPanel_Levelup_First::ClosePanel", 5);
    Tap("ResetPanel_Levelup_First::ClosePanel");
    TakeLevelUp();
    TeleportCtrl::ClearEnemy();
    director().enemy_summonTime = 1e9;
    director().MinCount = 0;
    drops().SetEnabled(false);
  }

  // Cards are drawn as `rolls` say, in the order strengthening and bonus of each card, then the shop's roll.
  void ReachKillTarget(std::initializer_list<int> rolls) {
    director().summon_count = director().StageEnemyCount;
    manager().kill = static_cast<float>(director().StageEnemyCount);
    Chance().Script(rolls);
    UntilControl("ResetNextStageChoice::ChooseReward_0", 3);
    // Until it has popped in.
    Wait(0.5f);
  }

  void TakeLevelUp() {
    UntilControl("ResetPanel_Levelup::ChooseReward_0", 5);
    Tap("ResetPanel_Levelup::ChooseReward_0");
    UntilControl("ResetPanel_Levelup::ClosePanel", 1);
    Tap("ResetPanel_Levelup::ClosePanel");
  }

  static CTRL_Item& drops() { return TheController<CTRL_Item>(); }
  static Object& NextStagePanel() { return *director().NextStagePanel; }
  static Object& Teleport() { return *NextStagePanel().Need<ResetNextStageChoice>().Teleport; }
  bool LevelUpIsOpen() const { return CanTap("ResetPanel_Levelup::ChooseReward_0"); }
};

TEST_F(AreaChange, ACardStrengthensTheEnemiesRewardsHerAndLeadsToTheLevelUp) {
  Open();
  ReachKillTarget({1, 7, 2, 6, 26, 3, 1});
  EXPECT_TRUE(manager().isPause && director().MoveNextStage && manager().MoveStage);
  EXPECT_TRUE(Shows("Health Map") && Shows("Power Map") && Shows("Speed Map"));

  Tap("ResetNextStageChoice::ChooseReward_0");
  EXPECT_FALSE(CanTap("ResetNextStageChoice::ChooseReward_1"));
  Wait(1.1f);
  EXPECT_EQ(director().enemy_MaxHp, 1.2000000476837158);
  EXPECT_EQ(drops().Gem_Min, 4);
  EXPECT_EQ(drops().Gem_Max, 14);
  EXPECT_THAT(bridge.Events("Next_Stage"), ElementsAre("play_chapter=1 map_id=1001 eventId=Next_Stage"));
  EXPECT_FALSE(NextStagePanel().activeSelf() || Teleport().activeSelf());
  EXPECT_TRUE(LevelUpIsOpen() && drops().enabled() && !director().MoveNextStage);

  TakeLevelUp();
  EXPECT_TRUE(director().enabled() && !manager().isPause);
  EXPECT_EQ(director().StageEnemyCount, 40);

  // The rows under the cards tell what the run has taken so far.
  ReachKillTarget({5, 3, 4, 5, 50, 2, 2});
  EXPECT_TRUE(Shows("HP Lv.1") && Shows("Gain Lv.1"));
  const auto& choice = NextStagePanel().Need<ResetNextStageChoice>();
  EXPECT_EQ(std::ranges::count_if(choice.DeBuff, [](const Ref<Object>& row) { return row->activeSelf(); }) +
                std::ranges::count_if(choice.Buff, [](const Ref<Object>& row) { return row->activeSelf(); }),
            2);
}

TEST_F(AreaChange, TheShopCardTakesHerToTheKeeperAndTheNextPickBringsHerBack) {
  Open();
  const double souls = 5000;
  Database::EnemySoul.Set(souls);
  ReachKillTarget({1, 7, 2, 6, 25});
  EXPECT_TRUE(Shows("Soul Shop"));
  // What the shop's area leaves behind: a living enemy, a fallen one that is not yet gone, one that falls on
  // the way to rise again later, and a coin. Only the first fall is a kill.
  EnemyAI& living = Spawn(Kind::Scorpling_Red, {4, 4});
  EnemyAI& fallen = Spawn(Kind::Scorpling_Red, {-4, 4});
  EnemyAI& rising = Spawn(Kind::Scorpling_Red, {0, -4});
  rising.restructCount = 1;
  LayPickup(Kind::Coin_Gold, ThePlayer().position() + Vec3(3, 0, -3));
  Frame();
  fallen.CurHp = 0;
  Frame();
  ASSERT_TRUE(fallen.dead);
  const int counted = director().summon_count;

  Tap("ResetNextStageChoice::ChooseReward_2");
  Wait(1.1f);
  EXPECT_TRUE(Teleport().activeSelf() && !manager().isPause);
  EXPECT_EQ(director().enemy_MaxHp, 1);
  EXPECT_THAT(bridge.Events("Next_Stage"), ElementsAre("play_chapter=1 map_id=1007 eventId=gt_Next_Stage"));
  Wait(1.6f);
  rising.CurHp = 0;
  Wait(1);
  EXPECT_FALSE(living.object().active() || rising.object().active());
  EXPECT_THAT(FindAllWithTag("Enemy"), IsEmpty());
  EXPECT_THAT(FindAllWithTag("Item"), IsEmpty());
  EXPECT_EQ(director().summon_count, counted - 2) << "none is left counted among the living";

  // The keeper comes down beside her, and his shop opens at her touch.
  UntilControl("SoulShop_Panel::ChooseReward_7", 4);
  EXPECT_TRUE(manager().existGod && !ThePlayer<Cast_MagicBall>().enabled() && !drops().enabled());
  const GroundTexture* areaGround = manager().Groundmat->texture;
  Tap("SoulShop_Panel::ChooseReward_3");
  const CTRL_Buff& buffs = TheController<CTRL_Buff>();
  EXPECT_TRUE(buffs.timers[Buff_2_Power].on);
  EXPECT_EQ(buffs.Buff_Power_Value, 2);
  const double left = Database::data.EnemySoul;
  EXPECT_LT(left, souls);
  Tap("SoulShop_Panel::ChooseReward_7");
  Chance().Script({5, 3, 4, 4, 90, 1, 1});
  UntilControl("ResetNextStageChoice::ChooseReward_0", 2);
  Tap("ResetNextStageChoice::ChooseReward_0");
  EXPECT_TRUE(WaitUntil([] { return !manager().existGod; }, 4));
  EXPECT_EQ(FindWithTag("God"), nullptr);
  EXPECT_NE(manager().Groundmat->texture, areaGround);
  EXPECT_EQ(director().MinCount, 1);
  EXPECT_EQ(director().baseExp, 5 * 1.1f);
  EXPECT_TRUE(WaitUntil([&] { return LevelUpIsOpen(); }, 3));
  EXPECT_TRUE(ThePlayer<Cast_MagicBall>().enabled() && drops().enabled());
  EXPECT_EQ(Database::data.EnemySoul, left);
  EXPECT_TRUE(buffs.timers[Buff_2_Power].on) << "a buff outlives the area it was bought in";
}

// She leaves the area and comes back whole: what floats over her goes and returns with her, the shield that
// turns blows aside leaves poison at work, and her joystick is there from the moment her run opens.
TEST_F(AreaChange, WhatIsHersGoesAndComesBackWithHer) {
  Data record = Regular();
  Launch(record, "Stage1");
  Tap("StartPanel::CloseStartPanel");
  if (CanTap("SuggestionPackage::ClosePanel_Mag")) Tap("SuggestionPackage::ClosePanel_Mag");
  const Object& joystick = *The<ArriveTeleportCtrl>().Joystick;
  EXPECT_FALSE(WaitUntil([&] { return !joystick.activeSelf(); }, 1.4f)) << "the arrival hid it";
  Open();

  const auto healthShows = [this] { return Shows(The<PlayerHPText>().object().Need<Label>().text()); };
  PlayerChat& chat = The<PlayerChat>();
  chat.playerchat->Need<Label>().SetText("Is that all of you?");
  chat.object().localScale.y = 1;
  chat.popup = chat.popdown = true;
  chat.curTime = 0;
  EXPECT_TRUE(healthShows() && Shows("Is that all of you?"));

  Database::EnemySoul.Set(5000);
  ReachKillTarget({1, 7, 2, 6, 25});
  vitals().GenerationHP = 0;
  Tap("ResetNextStageChoice::ChooseReward_2");
  Database::data.Armor = 1;
  vitals().DebufPoison.on = true;
  vitals().DebufPoison.damage = 2;
  vitals().DebufPoison.sinceApplied = 0;
  const double before = vitals().PlayerCurHP();
  const Model& model = *manager().Character.front()->GetInChildren<Model>();
  ASSERT_TRUE(WaitUntil([&] { return !model.enabled(); }, 3));
  Wait(0.5f);
  EXPECT_FALSE(healthShows() || Shows("Is that all of you?")) << "over empty ground";
  EXPECT_LT(vitals().PlayerCurHP(), before) << "the shield keeps blows off, not poison";
  UntilControl("SoulShop_Panel::ChooseReward_7", 4);
  EXPECT_TRUE(healthShows() && Shows("Is that all of you?"));
}

// A tile that the detector enters is the centre at once, and one that it stays in for a second and a half,
// which settles her on a border.
// Leaving the keeper redresses the ground: never as it was, at its stage's scale, and the highland ground
// "Stage3_2" at its own.
TEST_F(AreaChange, TheGroundAfterTheKeeperIsNewAndShownAtItsStagesScale) {
  const struct {
    int stage;
    int pick;
    const char* ground;
    Vec2 scale;
  } kGrounds[] = {{1, 0, "Stage1_1", {2, 2}}, {3, 1, "Stage3_2", {3, 2}}, {3, 0, "Stage3_1", {3, 3}}};
  for (const auto& row : kGrounds) {
    SCOPED_TRACE(row.ground);
    if (SceneStage() != row.stage) Enter(row.stage);
    TeleportCtrl& teleport = The<TeleportCtrl>();
    const GroundTexture* before = teleport.Groundmat->texture;
    Chance().Script({row.pick});
    teleport.ResetGround();
    EXPECT_NE(teleport.Groundmat->texture, before);
    EXPECT_EQ(teleport.Groundmat->texture->name, row.ground);
    EXPECT_EQ(teleport.Groundmat->textureScale, row.scale);
    EXPECT_EQ(teleport.Groundmat->texture->side / teleport.Groundmat->textureScale, Vec2(24))
        << "the pattern repeats at its natural size either way";
  }
}

TEST_F(AreaChange, TheTilesFollowHerAndSettleHerOnABorder) {
  Enter();
  const auto tileAt = [](int tile) {
    return FindWithTag(Symbol("Plane" + std::to_string(tile)))->position();
  };
  ThePlayer().SetPosition({16, 0, 0});
  Wait(0.1f);
  EXPECT_EQ(tileAt(5), Vec3(30, 0, 0));
  EXPECT_EQ(tileAt(3), Vec3(60, 0, 0));
  EXPECT_EQ(tileAt(0), Vec3(60, 0, 30));
  EXPECT_EQ(tileAt(4), Vec3(0, 0, 0));

  ThePlayer().SetPosition({14.9f, 0, 0});
  Wait(0.1f);
  EXPECT_EQ(tileAt(3), Vec3(-30, 0, 0));
  ThePlayer().SetPosition({14.97f, 0, 0});
  Wait(0.1f);
  EXPECT_EQ(tileAt(3), Vec3(60, 0, 0));
  Wait(1.2f);
  EXPECT_EQ(tileAt(3), Vec3(60, 0, 0));
  Wait(0.4f);
  EXPECT_EQ(tileAt(3), Vec3(-30, 0, 0));

  // However far she walks, there is ground all round her and no enemy can walk off it.
  Move({1, 0.4f}, 30);
  const Vec3 here = ThePlayer().position();
  for (int tile = 0; tile < 9; ++tile) {
    const Vec3 offset = tileAt(tile) - here;
    EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.z)), 45) << tile;
  }
  EXPECT_GT(here.x, 90);
  const NavSurface& walkable = *NavSurface::All().front();
  EXPECT_EQ(walkable.Clamp(OnGround(here) + Vec2(14, -14)), OnGround(here) + Vec2(14, -14));
}

}  // namespace
}  // namespace sb
