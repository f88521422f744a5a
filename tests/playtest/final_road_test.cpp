// The last two stages as a player meets them, by taps and the joystick: the demon king's nine steps from the
// stage select to his fall and the clear, and the endless field of stars with its rising level.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/database.h"
#include "game/enemies/curse.h"
#include "game/enemies/director.h"
#include "game/run/lookup.h"
#include "playtest/autoplay.h"
#include "playtest/rig.h"

namespace sb {
namespace {

using testing::ElementsAre;

// A mage strong enough to take the demon king's hit points in sizeable bites.
void WriteStrongSave(const std::filesystem::path& folder, int stage) {
  std::ofstream(folder / "TempUser_DATA") << nlohmann::json{{"FirstPlay", false},
                                                            {"Agree", true},
                                                            {"EndFirstPlay", true},
                                                            {"Tutorial_Gem", true},
                                                            {"Confirm5Stage", true},
                                                            {"Stage", stage},
                                                            {"MagicBall_damage", 10'000'000},
                                                            {"MagicBall_count", 4},
                                                            {"MagicBall_coolTime", 0.3},
                                                            {"_PlayerMaxHP_Level", 40},
                                                            {"_GenerationHP", 0.05},
                                                            {"MagneticItem_Pay", true}};
}

void CloseTheStartPanels(Pilot& pilot, std::string_view scene) {
  pilot.UntilScene(scene, 10);
  pilot.UntilControl("StartPanel::CloseStartPanel", 5);
  pilot.Tap("StartPanel::CloseStartPanel");
  if (pilot.CanTap("SuggestionPackage::ClosePanel_Mag")) pilot.Tap("SuggestionPackage::ClosePanel_Mag");
}

std::string LastEndOfPlay(const std::filesystem::path& folder) {
  std::string last;
  std::ifstream file(folder / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    if (event["event"] == "gt_end_play") last = event["parameters"];
  }
  return last;
}

TEST(FinalRoad, AStrongMageMeetsEveryStepInOrderAndVodurasFallClearsTheStage) {
  TemporaryFolder folder;
  WriteStrongSave(folder.path(), 5);
  std::vector<std::string> met;
  {
    Rig rig({.dataFolder = folder.path()});
    Pilot& pilot = rig.pilot();
    pilot.UntilScene("HomeScene");
    pilot.UntilControl("StageButton::PushReadyButton");
    pilot.Tap("StageButton::PushReadyButton");
    pilot.UntilControl("StageButton::SelectStage(4)", 2);
    pilot.Tap("StageButton::SelectStage(4)");
    pilot.UntilControl("StageButton::PushStartButton", 2);
    pilot.Tap("StageButton::PushStartButton");
    CloseTheStartPanels(pilot, "Stage5");

    const Subscription watch = pilot.onFrame.Subscribe([&] {
      if (SceneStage() != kFinalStage) return;
      const Object* boss = TheController<RespawnEnemy>().stepBoss;
      if (boss && (met.empty() || met.back() != boss->bareName())) met.emplace_back(boss->bareName());
    });
    Autoplay(pilot).Play(3600);
    EXPECT_EQ(SceneName(), "After5Stage") << "the clear leads to the ending";
    rig.world().Quit();
  }
  EXPECT_THAT(met, ElementsAre("DeathMage", "ScorpionKing", "DeathMage", "SunfloraPixie", "Nightmare",
                               "SnakeNaga", "Nightmare", "Wraith", "Death"));
  Rig restarted({.dataFolder = folder.path()});
  EXPECT_EQ(Database::data.Stage, 6);
  restarted.world().Quit();
  EXPECT_THAT(LastEndOfPlay(folder.path()), testing::StartsWith("play_stage#%#5#%#result#%#success"));
}

TEST(FinalRoad, TheEndlessStageHasNoKingOnlyARisingLevelAndACurseAtAHundred) {
  TemporaryFolder folder;
  WriteStrongSave(folder.path(), 6);
  Rig rig({.dataFolder = folder.path()});
  Pilot& pilot = rig.pilot();
  pilot.UntilScene("HomeScene");
  pilot.UntilControl("StageButton::PushReadyButton_Infinity");
  pilot.Tap("StageButton::PushReadyButton_Infinity");
  pilot.UntilControl("StageButton::SelectStage_Infinity", 2);
  pilot.Tap("StageButton::SelectStage_Infinity");
  pilot.UntilControl("StageButton::PushStartButton_Infinity", 2);
  pilot.Tap("StageButton::PushStartButton_Infinity");
  CloseTheStartPanels(pilot, "Stage6");

  const RespawnEnemy& director = TheController<RespawnEnemy>();
  bool toldOfARise = false, metABoss = false;
  const Subscription watch = pilot.onFrame.Subscribe([&] {
    if (SceneStage() != kEndlessStage) return;
    toldOfARise |= director.next_Text->activeSelf();
    metABoss |= director.summonBoss;
  });
  Autoplay(pilot).Play(300);
  ASSERT_EQ(SceneName(), "Stage6");
  EXPECT_GE(director.level, 3);
  EXPECT_EQ(director.level_Info->text(), std::to_string(director.level));
  EXPECT_THAT(pilot.Texts(), testing::Contains("Level"));
  EXPECT_TRUE(toldOfARise);
  EXPECT_FALSE(metABoss);
  EXPECT_EQ(TheController<Cursemovespeed>().existEnemy, 100);
  rig.world().Quit();
}

}  // namespace
}  // namespace sb
