/*
 * Opens the story archive from the home screen and checks what a record lets the player read or
 * replay. Open writes the stage frontier and the lines heard into a record, launches it and taps
 * through to the archive, so the tests start from its list. From there they open popups of lines
 * heard, or replay the scenes between stages and follow them back home.
 */
#include "game/enemies/story/history.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "support/game_test.h"

namespace sb {
namespace {

class Archive : public GameTest {
 protected:
  // `heard` counts for stage 3 only; stages 1 and 2 are fixed at 10 and 7 lines. The shares
  // follow: 7 of 20 is 35%, and 20 of 21 is 95%.
  void Open(int stage, int heard) {
    Data record = Regular();
    record.Stage = stage;
    record.History_Stage1_Step = 10;
    record.History_Stage2_Step = 7;
    record.History_Stage3_Step = heard;
    record.Stage2_Mask = false;
    Launch(record, "HomeScene");
    Tap("HistoryButton::OpneHistory");
    Wait(0.5f);
  }
};

TEST_F(Archive, ShowsTheShareHeardAndOpensOnlyWhatTheFrontierHasPassed) {
  Open(3, 20);
  EXPECT_TRUE(Shows("Scorpion King(100%)"));
  EXPECT_TRUE(Shows("Zazuzaze Dudav(35%)"));
  EXPECT_TRUE(Shows("Snake Naga(95%)"));
  EXPECT_FALSE(Shows("The Wraith(0%)"));

  Tap("CTRL_History::OpenHistoryStage(4)");
  EXPECT_TRUE(Shows("Clear the stages before this one first."));
  // Lets the first notice go, so that the same words seen next come from the second tap.
  Wait(1.5f);
  Tap("CTRL_History::OpenAfterStage(3)");
  EXPECT_TRUE(Shows("Clear the stages before this one first."));
  EXPECT_EQ(SceneName(), "HomeScene");
}

TEST_F(Archive, APopupListsTheLinesHeardWithHerAnswers) {
  Open(3, 21);
  Tap("CTRL_History::OpenHistoryStage(2)");
  Wait(0.5f);
  EXPECT_TRUE(Shows("달성률(35%)"));
  EXPECT_TRUE(Shows("Zaza... Zuzu... I'll call you Zaza."));
  EXPECT_FALSE(Shows("Dance with me! Left, right, spin, and get eaten! Tee-hee!"))
      << "line 7 is not yet heard";
  Tap("CTRL_History::CloseHistoryStage(2)");
  Tap("CTRL_History::OpenHistoryStage(3)");
  Wait(0.5f);
  EXPECT_TRUE(Shows("Every word heard!"));
}

// The list is as long as the lines heard: scrolled to its end, the last of them stands whole at its foot,
// with nothing blank beyond.
TEST_F(Archive, APopupsListEndsWithTheLastLineHeard) {
  Open(3, 21);
  Tap("CTRL_History::OpenHistoryStage(2)");
  Wait(0.5f);
  const Histroy_Popup& popup = The<CTRL_History>().Stage_Popup[1]->Need<Histroy_Popup>();
  // Seven lines heard give a list 658 + 400 * 6 = 3058 high.
  EXPECT_EQ(RestingBox(popup.Content->object()).size().y, 658 + 400 * 6);
  ScrollView& list = *popup.Content->object().GetInParents<ScrollView>();
  // Far beyond the end on purpose: the list has to stop at its last line.
  list.ScrollTo(1e6);
  Frame();
  const Box view = FindWidget(list.object())->bounds();
  const Box last = FindWidget(*popup.Step[6])->bounds();
  EXPECT_GE(last.min.y, view.min.y);
  EXPECT_NEAR(last.max.y, view.max.y, 40 * FindWidget(list.object())->scale.y);
  EXPECT_TRUE(Shows("Dance with me! Left, right, spin, and get eaten! Tee-hee!"));
}

TEST_F(Archive, ReplaysAStorySceneThatPlaysThroughToHomeAndOneThatIsSkipped) {
  Open(3, 0);
  Tap("CTRL_History::OpenAfterStage(2)");
  Frame();
  EXPECT_EQ(SceneName(), "After2Stage");
  Wait(3);
  EXPECT_TRUE(Shows("Zazuzaze Dudav sat among her flowers and sniffed."));
  UntilScene("HomeScene", 25);

  Tap("HistoryButton::OpneHistory");
  Wait(0.5f);
  Tap("CTRL_History::OpenAfterStage(1)");
  Frame();
  EXPECT_EQ(SceneName(), "After1Stage");
  Wait(1);
  Tap("MoveToHome_Intro::goHome");
  UntilScene("HomeScene", 2);
}

TEST_F(Archive, TheEndingWalksHerHomeToTheSoundOfHerSteps) {
  // A story opens once the frontier has passed its stage, so the fifth needs a record at stage 6.
  Open(6, 0);
  Tap("CTRL_History::OpenAfterStage(5)");
  Frame();
  EXPECT_EQ(SceneName(), "After5Stage");
  Wait(1);
  EXPECT_THAT(audio.played, testing::Contains("music_ending"));
  EXPECT_THAT(audio.played, testing::Contains("ending_step1"));
  UntilScene("HomeScene", 35);
  // The log of sounds is not cleared on the way, so steps heard at any point of the walk count.
  EXPECT_THAT(audio.played, testing::IsSupersetOf({"ending_step2", "ending_step3"}));
}

}  // namespace
}  // namespace sb
