// The bot in the two places where it used to stand forever: beside the keeper between areas, and on the
// pause panel.
#include "playtest/autoplay.h"

#include <gmock/gmock.h>

#include "game/pools/pool.h"
#include "game/progression/buffs.h"
#include "game/progression/chest.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "platform/world/time.h"
#include "playtest/rig.h"
#include "support/roads.h"

namespace sb {
namespace {

using testing::Contains;
using testing::StartsWith;

struct InARun {
  InARun() : rig({}) {
    pilot.Scene("Stage2");
    pilot.Tap("StartPanel::CloseStartPanel");
    if (pilot.CanTap("SuggestionPackage::ClosePanel_Mag")) pilot.Tap("SuggestionPackage::ClosePanel_Mag");
  }

  Rig rig;
  Pilot& pilot = rig.pilot();
};

TEST(Autoplay, WalksUpToTheKeeperWhoWaitsAwayFromHer) {
  InARun run;
  Object& keeper = ObjectPool_God::Getobject();
  keeper.SetPosition(ThePlayer().position() + Vec3(8, 0, 3));
  TheController<GameManager>().existGod = true;
  bool shopOpened = false;
  const Subscription watch = run.pilot.onFrame.Subscribe(
      [&] { shopOpened |= TheController<CTRL_Buff>().SoulShop_Panel->activeSelf(); });
  Autoplay bot(run.pilot);
  bot.Play(15);
  EXPECT_TRUE(shopOpened);
}

TEST(Autoplay, ResumesFromThePausePanel) {
  InARun run;
  run.pilot.Tap("PauseButton");
  ASSERT_EQ(Time::scale, 0);
  Autoplay bot(run.pilot, 3);
  bot.Play(10);
  EXPECT_THAT(bot.taps(), Contains(StartsWith("PausePanel::AgainPlay")));
  EXPECT_EQ(Time::scale, 1);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// In a story stage the chests are set down a long walk away, beyond the crowd: she threads her way to them
// whenever nothing red lies under her, and so meets their loot.
TEST(Autoplay, OpensManyChestsOfAStoryStage) {
  TemporaryFolder folder;
  WriteSave(folder.path(), StrongSave(3));
  Rig rig({.dataFolder = folder.path()});
  Pilot& pilot = rig.pilot();
  ChooseStage(pilot, 1);
  std::set<std::pair<const Object*, uint32_t>> placed;
  const Subscription watch = pilot.onFrame.Subscribe([&] {
    for (const Object* chest : TaggedNow("Item"))
      if (chest->Get<Chest>()) placed.insert({chest, chest->life()});
  });
  Autoplay bot(pilot);
  bot.Play(1200);
  ASSERT_EQ(SceneName(), "Stage1");
  const int opened = TheController<GameManager>().OpenChestCount;
  EXPECT_GE(opened, 6);
  EXPECT_GE(2 * opened, std::ssize(placed));
}

}  // namespace
}  // namespace sb
