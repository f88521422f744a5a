// The developers' scenes, which only the debug edition has.
#include "game/run/game_manager.h"
#include "platform/world/world.h"
#include "scenes/scenes.h"
#include "support/game_test.h"

namespace sb {
namespace {

// Launches the debug edition on a regular player's record and starts each test with an empty error
// log.
class DebugScenes : public GameTest {
 protected:
  void SetUp() override {
    // Must come before Launch, so that the game already starts as the debug edition.
    fakes.edition.debug = true;
    Data record = Regular();
    record.MagneticItem_Pay = true;  // no magnet offer after the start panel
    Launch(record);
    Wait(1);
    log.errors.clear();  // the start-up's own, such as the missing configuration server
  }

  static bool IsPlayers(std::string_view scene) {
    // Built once, on the first call, from the stage limits: "Stage1" up to the endless stage and
    // "After1Stage" up to the final one. A new stage therefore joins the list by itself, while a
    // new story scene has to be named here.
    static const std::vector<std::string> kMain = [] {
      std::vector<std::string> main{std::string(kFirstScene), "Logo", "Intro", "Opening", "HomeScene"};
      for (int stage = 1; stage <= kEndlessStage; ++stage) main.push_back("Stage" + std::to_string(stage));
      for (int stage = 1; stage <= kFinalStage; ++stage)
        main.push_back("After" + std::to_string(stage) + "Stage");
      return main;
    }();
    return std::ranges::count(kMain, scene) > 0;
  }
};

TEST_F(DebugScenes, EachStandsUpAndPlaysOnByItself) {
  // Goes by the world's own list of scenes, so a newly added developers' scene is tested without a
  // change here.
  for (const std::string& name : World::Current().SceneNames()) {
    if (IsPlayers(name)) continue;
    SCOPED_TRACE(name);
    Scene(name);
    Wait(5);
    EXPECT_EQ(SceneName(), name);
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }
}

TEST_F(DebugScenes, TheKingsPanelHoldsTheRunUntilItIsClosedAndThenHisBannerSlidesIn) {
  Scene("StageExtras");
  Wait(0.5f);
  Tap("StartPanel::CloseStartPanel");
  Wait(2);
  GameManager& manager = The<GameManager>();
  // The king's panel waits behind the level-up panels. It can be tapped only after the three taps
  // below have closed them.
  EXPECT_FALSE(CanTap("FirstBossMent::CloseFirstBossMent"));
  Tap("ResetPanel_Levelup_First::ClosePanel");
  Wait(0.5f);
  Tap("ResetPanel_Levelup::ChooseReward_0");
  Wait(0.5f);
  Tap("ResetPanel_Levelup::ClosePanel");
  Wait(0.2f);
  // An assertion, because the rest of the test depends on this tap.
  ASSERT_TRUE(CanTap("FirstBossMent::CloseFirstBossMent"));
  EXPECT_TRUE(manager.noPopupPause);

  Tap("FirstBossMent::CloseFirstBossMent");
  Wait(0.5f);
  EXPECT_FALSE(manager.isPause);
  EXPECT_TRUE(Shows("Scorpion King"));
  // The banner was seen half a second after the tap and must be gone four seconds later.
  Wait(4);
  EXPECT_FALSE(Shows("Scorpion King"));
}

}  // namespace
}  // namespace sb
