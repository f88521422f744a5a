// The bot in the two places where it used to stand forever: beside the keeper between areas, and on the
// pause panel.
#include "playtest/autoplay.h"

#include <gmock/gmock.h>

#include "game/pools/pool.h"
#include "game/progression/buffs.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "platform/world/time.h"
#include "playtest/rig.h"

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
