// The first stage as a player meets it: from the first launch through the stage select, the fight, its
// panels, death and revival, to the Scorpion King's fall and the stage clear, all by taps and the joystick.
#include <gmock/gmock.h>

#include "game/core/database.h"
#include "game/enemies/enemy_ai.h"
#include "game/enemies/story/boss_talk.h"
#include "game/enemies/story/player_chat.h"
#include "playtest/autoplay.h"
#include "playtest/rig.h"
#include "support/roads.h"

namespace sb {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Plays from whatever stands now until the stage is left, remembering whether a boss ever stood on the field.
struct Outcome {
  // Filled once, when the bot has finished. Each entry begins with the name of the tapped control,
  // which is the part that TappedOne compares.
  std::vector<std::string> taps;
  bool metBoss = false;
  // Frames in which his bubble and hers were open together.
  int conversation = 0;
};

// True only while both bubbles are fully up: the boss's popup must be active and the player's chat
// scaled to at least 1 in height, so a bubble still growing does not count. A controller without
// the component, or a chat object that is not there, gives false. The controller itself is
// dereferenced unchecked, so a scene that has one must be standing.
bool InConversation() {
  const CTRL_BossMent* talk = FindWithTag("GameController")->Get<CTRL_BossMent>();
  const Object* hers = talk ? talk->playerChat.get() : nullptr;
  return hers && talk->BossSay_PopUp->activeSelf() && hers->localScale.y >= 1;
}

Outcome PlayStage(Pilot& pilot, float seconds) {
  Outcome outcome;
  // The callback writes into outcome by reference on each frame the pilot runs. Hence outcome is
  // declared first and the subscription is a named local that lasts until the bot is done.
  const Subscription watch = pilot.onFrame.Subscribe([&] {
    // The flag is set and not cleared again, so a boss that has fallen and left the field before
    // the stage ends still counts as met.
    for (const Object* enemy : TaggedNow("Enemy"))
      if (const EnemyAI* ai = enemy->Get<EnemyAI>(); ai && ai->boss) outcome.metBoss = true;
    // The scene is asked first because the bot may already have left the stage, and InConversation
    // needs the stage's game controller to be there.
    if (SceneName() == "Stage1" && InConversation()) ++outcome.conversation;
  });
  Autoplay bot(pilot);
  bot.Play(seconds);
  outcome.taps = bot.taps();
  return outcome;
}

// The keys of a parameter string "key#%#value#%#key#%#value#%#".
std::vector<std::string> Keys(const std::string& parameters) {
  // For "a#%#1#%#b#%#2#%#" the fields start at 0, 4, 8 and 12. Those numbered 0 and 2 are kept,
  // which gives "a" and "b". An empty string gives no keys.
  std::vector<std::string> keys;
  const std::string mark = "#%#";
  for (size_t at = 0, field = 0; at < parameters.size(); ++field) {
    // Without a further mark, find returns npos. Clipping it to the length still yields the last
    // field, and the step below then puts the position past the end and stops the loop.
    const size_t end = std::min(parameters.find(mark, at), parameters.size());
    if (field % 2 == 0) keys.push_back(parameters.substr(at, end - at));
    at = end + mark.size();
  }
  return keys;
}

// Matches the beginning only, so "ResetPanel_Levelup::ChooseReward" is satisfied by the card
// numbered 0, 1 or any other.
bool TappedOne(const Outcome& outcome, std::string_view name) {
  return std::ranges::any_of(outcome.taps, [&](const std::string& tap) { return tap.starts_with(name); });
}

TEST(Stage1Road, ANewPlayerArrivesFightsChoosesCardsFallsAndIsRevived) {
  // Declared before the rig so that it is destroyed after it; the game keeps its save and its
  // event log in there.
  TemporaryFolder folder;
  Rig rig({.dataFolder = folder.path()});
  Pilot& pilot = rig.pilot();
  pilot.UntilScene("Intro");
  pilot.UntilControl("AgreeManager::OkButton");
  pilot.Tap("AgreeManager::OkButton");
  pilot.UntilScene("Opening");
  pilot.Tap("MoveToHome_Intro::goHome");
  pilot.UntilControl("CloseFirstUser_Panel");
  pilot.Tap("CloseFirstUser_Panel");
  ChooseStage(pilot, 1);
  pilot.UntilControl("ResetPanel_Levelup_First::ClosePanel", 5);
  pilot.Tap("ResetPanel_Levelup_First::ClosePanel");
  // The bonuses lead straight to the first level-up.
  pilot.UntilControl("ResetPanel_Levelup::ChooseReward_1", 2);
  pilot.Tap("ResetPanel_Levelup::ChooseReward_1");
  pilot.UntilControl("ResetPanel_Levelup::ClosePanel", 2);
  pilot.Tap("ResetPanel_Levelup::ClosePanel");
  pilot.UntilControl("Joystick", 3);

  // Taken before the joystick moves, since the check below compares the distance walked along x in
  // one second with this value.
  const Vec3 start = FindWithTag("Player")->position();
  pilot.Move({1, 0}, 1);
  EXPECT_GT(FindWithTag("Player")->position().x, start.x + 1);

  // The bot now plays on with whatever panels come up. The checks below ask only whether a control
  // was tapped at some time, not how often or in which order, because the course of the fight
  // decides that.
  const Outcome outcome = PlayStage(pilot, 1200);
  EXPECT_TRUE(TappedOne(outcome, "ResetPanel_Levelup::ChooseReward"));
  EXPECT_TRUE(TappedOne(outcome, "ResetNextStageChoice::ChooseReward"));
  EXPECT_TRUE(TappedOne(outcome, "Cursemovespeed_Panel::Curse_Panel"));
  // Either button leads back into the fight, so one of the two is enough.
  EXPECT_TRUE(TappedOne(outcome, "RevivalButton::") ||
              TappedOne(outcome, "AdmobAdManager::ShowRewardAd_Revival"));
  // Still being in the stage means that the run lasted through the bot's whole time and that no
  // death ended it.
  EXPECT_EQ(SceneName(), "Stage1") << "the run went on";
}

TEST(Stage1Road, AStrongMageBeatsTheKingAndTheClearOutlivesARestart) {
  TemporaryFolder folder;
  // The save must be in the folder before the rig starts, because the game loads it on launch.
  WriteSave(folder.path(), StrongSave(1500));
  {
    // This rig lives in a block of its own so that it has quit and is gone before the second one
    // opens the same folder.
    Rig rig({.dataFolder = folder.path()});
    ChooseStage(rig.pilot(), 1);
    const Outcome outcome = PlayStage(rig.pilot(), 1800);
    EXPECT_TRUE(outcome.metBoss);
    EXPECT_GT(outcome.conversation, 0) << "the king and the mage talked";
    // Tells a stage that was left from a bot that merely ran out of its 1800 seconds.
    EXPECT_NE(SceneName(), "Stage1");
    rig.pilot().UntilScene("After1Stage", 30);
    rig.pilot().UntilScene("HomeScene", 30);
    rig.world().Quit();
  }
  Rig restarted({.dataFolder = folder.path()});
  // Database::data is static, so it is looked at only after the second start, when it should hold
  // what the folder kept.
  EXPECT_EQ(Database::data.Stage, 2);
  EXPECT_EQ(Database::data.History_Stage1_Step, 10) << "every line of his was heard";
  restarted.pilot().UntilScene("HomeScene");
  restarted.pilot().Tap("HistoryButton::OpneHistory");
  restarted.pilot().Wait(0.5f);
  EXPECT_THAT(restarted.pilot().Texts(), Contains("Scorpion King(100%)"));
  restarted.world().Quit();

  // The events are read from the folder after both runs have quit.
  const auto starts = Events(folder.path(), "gt_start_play");
  const auto ends = Events(folder.path(), "gt_end_play");
  ASSERT_FALSE(starts.empty());
  ASSERT_FALSE(ends.empty());
  // Only the latest end of play matters here; ends reported before it are not looked at.
  const std::string last = ends.back()["parameters"];
  EXPECT_THAT(last, HasSubstr("result#%#success"));
  const std::vector<std::string> keys = Keys(last);
  const std::vector<std::string> first = {"play_stage",  "result",   "duration",         "kill_num",
                                          "surviva_num", "hp_times", "treasurebox_time", "stage_progress"};
  // Guards the range below, which would run past the end of a shorter list.
  ASSERT_GE(keys.size(), first.size());
  // The first eight keys are fixed in order and the last one must be eventId. Keys between them
  // may change without failing the test.
  EXPECT_EQ(std::vector(keys.begin(), keys.begin() + first.size()), first);
  EXPECT_EQ(keys.back(), "eventId");
  EXPECT_THAT(Events(folder.path(), "gt_game_functionui"), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace sb
