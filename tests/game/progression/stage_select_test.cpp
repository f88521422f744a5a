#include "game/progression/stage_select.h"
#include "support/economy_test.h"

namespace sb {
namespace {

using StageSelect = EconomyTest;

// Ready, Close and Start take turns in one place, so a double tap on one lands on the next: it must find the
// next one still coming, and the list as the first tap left it.
TEST_F(StageSelect, TheSecondTapOfADoubleTapDoesNotPressTheKeyThatTookThePlaceOfTheFirst) {
  GoHome(2);
  const StageButton& select = The<StageButton>();
  const Vec2 spot = Locate("StageButton::PushReadyButton");
  TapAt(spot);
  Wait(0.05f);
  TapAt(spot);
  Wait(0.5f);
  EXPECT_TRUE(select.story.CloseButton->active());

  Tap("StageButton::SelectStage(1)");
  Wait(0.05f);
  TapAt(spot);
  EXPECT_EQ(SceneName(), "HomeScene");
  EXPECT_TRUE(select.story.StartButton->active());
  Wait(0.5f);
  TapAt(spot);
  EXPECT_TRUE(WaitUntil([] { return SceneName() == "Stage2"; }, 5));
}

}  // namespace
}  // namespace sb
