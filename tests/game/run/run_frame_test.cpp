/*
 * Follows a run's screen and clock from the start panel through pause, fall, revival and the ways
 * out. The tests tap the same controls a player would, then compare the visible controls, the time
 * scale, the record and the reported events. A panel that holds the run shows as a scale of 0, and
 * a run under way as 1. Fall is the shared route to the die panel, whose buttons must have
 * appeared before anything on it can be tapped.
 */
#include "game/core/save_file.h"
#include "game/enemies/curse.h"
#include "game/progression/field_drops.h"
#include "game/progression/run_end.h"
#include "game/progression/run_hud.h"
#include "game/run/movement.h"
#include "game/run/player_die.h"
#include "game/run/player_displays.h"
#include "game/run/player_hit.h"
#include "game/run/spells/caster.h"
#include "game/shop/currencies.h"
#include "platform/services/services.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ARun = StageTest;

constexpr std::string_view kRevive = "RevivalButton::RevivalSpendGold";
constexpr std::string_view kMoreSouls = "AdmobAdManager::ShowRewardAd_GetMoreSoul";
constexpr std::string_view kMoreGold = "AdmobAdManager::ShowRewardAd_GetMoreGold";

// Until the die panel's buttons have faded in.
void Fall(ARun& run) {
  HitPlayer(ThePlayer(), 1e6);
  run.UntilControl(kRevive, 10);
}

std::vector<std::string> KeysOf(const std::string& event) {
  std::vector<std::string> keys;
  std::istringstream words(event);
  // Cuts each word at its equals sign, so "play_stage=2 result=fail" gives play_stage and result.
  // A word without one is kept whole, and a value with a space in it would thus show up as an
  // extra key.
  for (std::string word; words >> word;) keys.push_back(word.substr(0, word.find('=')));
  return keys;
}

TEST_F(ARun, TheStartPanelHoldsTheRunAndAMagnetIsOfferedOnlyToWhoeverHasNone) {
  Data record = Regular();
  record.EndFirstPlay = false;
  Launch(record, "Stage1");
  Wait(2);
  EXPECT_EQ(Time::scale, 0);
  EXPECT_THAT(Controls(), ElementsAre("StartPanel::CloseStartPanel"));
  Tap("StartPanel::CloseStartPanel");
  // Read back from the file and not from memory, so this proves that closing the panel has saved
  // the record.
  EXPECT_TRUE(Deserialize(files.Read(kSaveFile).bytes.value())->EndFirstPlay);

  Tap("AdmobAdManager::ShowRewardAd_Magnet");
  EXPECT_TRUE(WaitUntil([this] { return !CanTap("AdmobAdManager::ShowRewardAd_Magnet"); }, 6));
  EXPECT_TRUE(Database::data.MagneticItem_Free);
  // The ad's reward alone does not start the run; the offer has to be closed first.
  EXPECT_EQ(Time::scale, 0);
  Tap("SuggestionPackage::ClosePanel_Mag");
  UntilControl("ResetPanel_Levelup_First::ClosePanel", 4);
  EXPECT_TRUE(CasterOf(Spell::MagicBall)->enabled());
  EXPECT_TRUE(Database::data.MagneticItem);

  // The same record enters again, now with a magnet, so closing the start panel sets the clock
  // going at once.
  Scene("Stage1");
  Tap("StartPanel::CloseStartPanel");
  EXPECT_FALSE(CanTap("SuggestionPackage::ClosePanel_Mag"));
  EXPECT_EQ(Time::scale, 1);
  UntilControl("ResetPanel_Levelup_First::ClosePanel", 4);
}

TEST_F(ARun, ThePauseButtonPausesUntilResumedOrLeftForHome) {
  Enter();
  Tap("PauseButton");
  EXPECT_EQ(Time::scale, 0);
  EXPECT_THAT(Controls(), ElementsAre("PausePanel::AgainPlay", "HomeButton::Home",
                                      "OpenControlPanel::Open_ControlPanel"));
  Back();
  Frame();
  EXPECT_EQ(Time::scale, 1);
  EXPECT_FALSE(manager().isPause);

  // Coming back from the background leaves the run paused, and the way home from there must still
  // restore the normal speed for the next scene.
  world->SetInBackground(true);
  world->SetInBackground(false);
  EXPECT_TRUE(manager().popupPause);
  Tap("HomeButton::Home");
  UntilScene("HomeScene");
  EXPECT_EQ(Time::scale, 1);
}

// A pause in the slow fall would stop the clock before the die panel, with nothing to tap.
TEST_F(ARun, NeitherThePauseButtonNorTheBackgroundStopsHerFall) {
  Enter();
  HitPlayer(ThePlayer(), 1e6);
  Wait(0.5f);
  // Changed in memory only. Finding 77 in the file after the tap shows that the button still
  // saves, although it no longer pauses.
  Database::data.Coin = 77;
  Tap("PauseButton");
  EXPECT_EQ(Deserialize(files.Read(kSaveFile).bytes.value())->Coin, 77);
  world->SetInBackground(true);
  world->SetInBackground(false);
  UntilControl(kRevive, 10);
  EXPECT_FALSE(Shows("Paused"));
  // The whole list in order, so a leftover control of the pause panel would fail it.
  EXPECT_THAT(Controls(), ElementsAre(kRevive, "GameManager::DieButton", "HomeButton::Home"));
}

TEST_F(ARun, TheDiePanelCountsTheDeathGivesATipAndReportsTheRun) {
  // The record's numbers and the run's come together in the report: a maxhp level of 4 plus 2
  // gained in the run gives 6, and two earlier failures plus this one give 3.
  Data record = Regular();
  record.Stage = 2;
  record.FailCount = 2;
  record._PlayerMaxHP_Level = 4;
  Enter(1, record);
  manager().kill = 350;
  Crowd(12);
  manager().maxhplevel = 2;
  TheController<CTRL_Item>().GetSoul = 40;
  Fall(*this);
  EXPECT_EQ(Database::data.FailCount, 3);
  std::set<std::string> tips;
  // Which tip comes up is left open, so the text need only be among the translations of DieTip01
  // onwards.
  for (int tip = 1; tip <= kDieTips; ++tip) tips.insert(Translate("DieTip0" + std::to_string(tip)));
  EXPECT_TRUE(tips.contains(The<DiePanel>().TipText->text()));

  const std::vector<std::string> events = bridge.Events("gt_end_play");
  // One fall, one report: a second event would count the same run twice.
  ASSERT_EQ(events.size(), 1);
  std::vector<std::string> keys = {"play_stage",  "result",   "duration",         "kill_num",
                                   "surviva_num", "hp_times", "treasurebox_time", "stage_progress"};
  for (const char* code : {"1001", "1002", "1003", "1004", "2001", "2002", "2003", "2004", "2005", "3001",
                           "3002", "3003", "3004", "3005"}) {
    keys.push_back(std::string("upgradeitem_") + code);
    keys.push_back(std::string("upgradeitem_") + code + "_level");
  }
  keys.insert(keys.end(), {"failTimes", "rewards_coin", "rewards_gem", "rewards_soul", "eventId"});
  // The order counts as well as the names. There are 8 keys in front, 14 upgrade codes with two
  // keys each, and 5 at the end, 41 in all.
  EXPECT_EQ(KeysOf(events[0]), keys);
  for (const char* pair :
       {"play_stage=2 result=fail", "kill_num=350 surviva_num=12", "stage_progress=0.175",
        "upgradeitem_2001=maxhp upgradeitem_2001_level=6", "failTimes=3", "rewards_soul=40"})
    EXPECT_THAT(events[0], HasSubstr(pair));
}

// Nothing of the run's screen shows through her fall's panel to run into its title: not the king's taunt, not
// the curse's countdown, not the top lines. It all comes back when she rises.
TEST_F(ARun, HerFallHasTheScreenToItselfUntilSheRises) {
  Enter();
  Cursemovespeed& curse = TheController<Cursemovespeed>();
  curse.BossMent->SetActive(true);
  curse.BossMent_Text->SetText("Feet heavy yet?");
  curse.CurseIcon->SetActive(true);
  curse.CurseTimer->SetText("28 s");
  Frame();
  // Seen first while she stands; without this, their absence after the fall would prove nothing.
  EXPECT_TRUE(Shows("Feet heavy yet?") && Shows("28 s") && Shows("Kills"));
  Fall(*this);
  EXPECT_TRUE(Shows("You fell!"));
  EXPECT_FALSE(Shows("Feet heavy yet?") || Shows("28 s") || Shows("Kills"));
  Tap(kRevive);
  UntilControl("ResetPanel_Levelup::ChooseReward_0", 10);
  EXPECT_TRUE(Shows("Kills"));
}

TEST_F(ARun, TheRevivalAdRaisesHerClearsTheCrowdAndEndsInALevelUp) {
  Enter();
  // Less than 2 away from her, and cleared by the revival in spite of its 1e9 hit points. The one
  // at 9 is out of reach and lives, so the kill count is exactly 1.
  Dummy({1.5f, 1});
  EnemyAI& far = Dummy({9, 0});
  Fall(*this);
  Tap(kRevive);
  UntilControl("ResetPanel_Levelup::ChooseReward_0", 10);
  EXPECT_FALSE(PlayerIsDead());
  EXPECT_EQ(vitals().PlayerCurHP(), vitals().PlayerMaxHP);
  EXPECT_EQ(manager().kill, 1);
  EXPECT_GT(far.CurHp, 0);
  // The revival ends with the run still held by the level-up; only closing that panel lets the
  // clock and her walking go on.
  EXPECT_EQ(Time::scale, 0);

  Tap("ResetPanel_Levelup::ChooseReward_0");
  UntilControl("ResetPanel_Levelup::ClosePanel", 1);
  Tap("ResetPanel_Levelup::ClosePanel");
  EXPECT_EQ(Time::scale, 1);
  EXPECT_FALSE(manager().isPause);
  EXPECT_TRUE(ThePlayer<DirectionalMove>().enabled());
}

TEST_F(ARun, TheDiePanelOffersTheRunsTakeOnceMoreOneCurrencyAfterAnother) {
  Enter();
  CTRL_Item& take = TheController<CTRL_Item>();
  // Written straight into the run's counters, so no drops have to be collected first. Gems are
  // left alone, and no gem offer follows the gold.
  take.GetSoul = 40;
  take.GetGold = 300;
  Fall(*this);
  EXPECT_TRUE(CanTap(kMoreSouls));
  EXPECT_FALSE(CanTap(kMoreGold));

  Tap(kMoreSouls);
  // The reward arrives some time after the tap, so the test waits for the next offer to appear
  // before it looks at the record.
  EXPECT_TRUE(WaitUntil([this] { return CanTap(kMoreGold); }, 6));
  EXPECT_FALSE(CanTap(kMoreSouls));
  EXPECT_EQ(Database::data.EnemySoul, 40);
  Tap(kMoreGold);
  EXPECT_TRUE(WaitUntil([this] { return !CanTap(kMoreGold); }, 6));
  EXPECT_EQ(Database::data.Coin, 300);
  EXPECT_FALSE(CanTap("AdmobAdManager::ShowRewardAd_GetMoreGem"));
  EXPECT_TRUE(CanTap(kRevive));
}

TEST_F(ARun, RetryAndHomeLeaveTheDiePanelForAFreshSceneAtNormalSpeed) {
  const struct {
    const char* control;
    const char* scene;
    const char* then;
  } ways[] = {{"GameManager::DieButton", "Stage1", "StartPanel::CloseStartPanel"},
              {"HomeButton::Home", "HomeScene", "StageButton::PushReadyButton"}};
  Data record = Regular();
  // Somebody who has paid for the magnet gets no offer, which would otherwise hold the clock after
  // the start panel is closed.
  record.MagneticItem_Pay = true;
  for (const auto& way : ways) {
    Enter(1, record);
    Fall(*this);
    Tap(way.control);
    UntilScene(way.scene, 1);
    UntilControl(way.then, 3);
    Tap(way.then);
    // The fall slows the clock, and a scale left over from it would carry on into the new scene.
    EXPECT_EQ(Time::scale, 1);
  }
}

TEST_F(ARun, TheTopLinesFollowTheKillsAndTakeTheBosssLookWhileHeIsThere) {
  Enter();
  // The label counts down, 30 - 20 = 10, while the slider takes the kills by the thousand, 20 /
  // 1000 = 0.02.
  director().StageEnemyCount = 30;
  manager().kill = 20;
  Crowd(15);
  Frame();
  const Slider& step = The<StepSlider>().object().Need<Slider>();
  const Label& toGo = The<PlayStageText>().object().Need<Label>();
  EXPECT_TRUE(Shows("Kills : 20 / Alive : 15"));
  EXPECT_EQ(toGo.text(), "10");
  EXPECT_FLOAT_EQ(step.value(), 0.02f);
  EXPECT_FALSE(Shows("The king is here!"));

  director().summonBoss = true;
  // The slider keeps its old place while the boss is there. The label would come to 30 - 500 and
  // stops at 0.
  manager().kill = 500;
  Frame();
  EXPECT_FLOAT_EQ(step.value(), 0.02f);
  EXPECT_TRUE(Shows("The king is here!"));
  EXPECT_EQ(toGo.text(), "0");

  director().summonBoss = false;
  Frame();
  // With the boss gone the slider catches up at once: 500 / 1000.
  EXPECT_FLOAT_EQ(step.value(), 0.5f);
}

// Whatever a bad record or a later fault puts into the field, the frames go on and the rest of it plays: a
// place, a size or a speed that is not a number, or one too large for any.
TEST_F(ARun, NoPlaceSizeOrSpeedBeyondNumbersStopsTheField) {
  Data record = Regular();
  record.MagicBall_speed = INFINITY;
  record._speedHalved = -INFINITY;
  Enter(1, record);
  // Each row spoils one property and keeps the others ordinary, so the cases stay apart. 1e30 is
  // still a valid float, but its square is beyond the largest one, about 3.4e38, and turns into
  // infinity in a distance.
  const struct {
    Vec3 place;
    float radius, scale, speed;
  } strays[] = {
      {{INFINITY, 0, 0}, 0.4f, 1, 2.5f}, {{NAN, 0, NAN}, 0.4f, 1, 2.5f},  {{-1e30f, 0, 3e38f}, 0.4f, 1, 2.5f},
      {{0, 0, 8}, INFINITY, 1, 2.5f},    {{3, 0, 8}, 1e30f, 1, 2.5f},     {{-3, 0, 8}, 0.4f, 1e30f, 2.5f},
      {{5, 0, 8}, NAN, 1, 2.5f},         {{-5, 0, 8}, 0.4f, 1, INFINITY}, {{0, 0, -8}, 0.4f, 1, 1e30f},
  };
  for (const auto& stray : strays) {
    // Spawned with sound values and spoiled afterwards, so the bad numbers reach the running
    // frames and not the spawning.
    EnemyAI& enemy = Spawn(Kind::Scorpling_Yellow, {0, 9}, 1e9);
    enemy.object().SetPosition(stray.place);
    enemy.capsule->shape.radius = stray.radius;
    enemy.object().localScale = Vec3(stray.scale);
    enemy.nav->speed = stray.speed;
  }
  ThePlayer<DirectionalMove>().speedHalved = -INFINITY;
  vitals().ShieldMode = true;
  // Both on the same spot, so that only a working separation can move them apart among the strays.
  const EnemyAI &one = Dummy({0, 4}), &other = Dummy({0, 4});
  manager().TurnOnMagic();
  const double start = Time::now;
  Move({1, 1}, 3);
  // Three seconds of walking must take three seconds of game time; a clock that stopped or became
  // NaN would fail here.
  EXPECT_NEAR(Time::now - start, 3, 0.1);
  // The sound part of the crowd still keeps apart.
  EXPECT_GE(Distance(one.object().position(), other.object().position()),
            one.capsule->shape.radius + other.capsule->shape.radius - 0.01f);
}

}  // namespace
}  // namespace sb
