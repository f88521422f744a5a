// The meadow, the highlands and the graveyard as a strong mage meets them: chosen at home, played through by
// the bot to the king's fall, and the stage's first clear kept across a restart.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/database.h"
#include "game/enemies/enemy_ai.h"
#include "playtest/autoplay.h"
#include "playtest/rig.h"
#include "support/roads.h"

namespace sb {
namespace {

using testing::HasSubstr;

// The bot plays until the stage is left; returns the king it met.
std::optional<Kind> PlayToTheEnd(Pilot& pilot) {
  std::optional<Kind> met;
  const Subscription watch = pilot.onFrame.Subscribe([&] {
    for (const Object* enemy : TaggedNow("Enemy"))
      if (const EnemyAI* ai = enemy->Get<EnemyAI>(); ai && ai->boss) met = ai->kind();
  });
  Autoplay(pilot).Play(3600);
  return met;
}

nlohmann::json Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

struct Road {
  int stage;
  Kind king;
};

class StageRoad : public testing::TestWithParam<Road> {};

TEST_P(StageRoad, AStrongMageBeatsTheKingAndTheFirstClearOutlivesARestart) {
  const auto [stage, king] = GetParam();
  TemporaryFolder folder;
  nlohmann::json save = StrongSave(1e8);
  save["Stage"] = stage;
  WriteSave(folder.path(), save);
  {
    Rig rig({.dataFolder = folder.path()});
    ChooseStage(rig.pilot(), stage);
    EXPECT_EQ(PlayToTheEnd(rig.pilot()), king);
    EXPECT_EQ(SceneName(), "After" + std::to_string(stage) + "Stage") << "the story goes on";
    rig.world().Quit();
  }
  Rig restarted({.dataFolder = folder.path()});
  EXPECT_EQ(Database::data.Stage, stage + 1);
  EXPECT_EQ(Database::data.TotalKill, 0);
  restarted.world().Quit();

  EXPECT_THAT(LastEndOfPlay(folder.path()),
              HasSubstr("play_stage#%#" + std::to_string(stage) + "#%#result#%#success"));
  const nlohmann::json boards = Read(folder.path() / "social" / "leaderboards.json");
  EXPECT_GT(boards.value("kills_stage" + std::to_string(stage), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Kings, StageRoad,
                         testing::Values(Road{2, Kind::SunfloraPixie}, Road{3, Kind::SnakeNaga},
                                         Road{4, Kind::Wraith}),
                         [](const auto& road) { return std::string(InfoOf(road.param.king).kindName); });

}  // namespace
}  // namespace sb
