// The last two stages as a player meets them, by taps and the joystick: the demon king's nine steps from the
// stage select to his fall and the clear, and the endless field of stars with its rising level.
#include <gmock/gmock.h>

#include "game/core/database.h"
#include "game/enemies/curse.h"
#include "game/enemies/director.h"
#include "game/run/lookup.h"
#include "playtest/autoplay.h"
#include "playtest/rig.h"
#include "support/roads.h"

namespace sb {
namespace {

using testing::ElementsAre;

// A mage strong enough to take the demon king's hit points in sizeable bites.
void WriteStrongSave(const std::filesystem::path& folder, int stage) {
  nlohmann::json save = StrongSave(10'000'000);
  save["Confirm5Stage"] = true;
  save["Stage"] = stage;
  WriteSave(folder, save);
}

TEST(FinalRoad, AStrongMageMeetsEveryStepInOrderAndVodurasFallClearsTheStage) {
  TemporaryFolder folder;
  WriteStrongSave(folder.path(), 5);
  std::vector<std::string> met;
  {
    Rig rig({.dataFolder = folder.path()});
    Pilot& pilot = rig.pilot();
    ChooseStage(pilot, kFinalStage);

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
  ChooseStage(pilot, kEndlessStage);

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
