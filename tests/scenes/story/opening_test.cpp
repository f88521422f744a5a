#include "support/game_test.h"

namespace sb {
namespace {

using Opening = GameTest;

// The captions tell the story in place of the two-line opening, which would have gone home after 8 s over a
// white screen.
TEST_F(Opening, TheCaptionsPlayInPlaceOfTheSimpleOpeningAndEndAtHome) {
  Data record = Regular();
  record.FirstPlay = true;
  Launch(record, "Opening");
  Wait(1.5f);
  EXPECT_TRUE(Shows("Once, every flower in the land held a spell."));
  EXPECT_FALSE(Shows("Spellbloom"));

  Wait(10);
  EXPECT_EQ(SceneName(), "Opening");
  EXPECT_TRUE(Shows("He left four kings to guard the road to his door."));

  Wait(20);
  EXPECT_EQ(SceneName(), "HomeScene");
}

// As the skip button does, wherever the story is told.
TEST_F(Opening, TheBackKeySkipsTheOpeningAndTheStoryAfterAKingHome) {
  for (const std::string_view scene : {"Opening", "After1Stage", "After5Stage"}) {
    SCOPED_TRACE(scene);
    Data record = Regular();
    record.FirstPlay = scene == "Opening";
    Launch(record, scene);
    Wait(1.5f);
    Back();
    EXPECT_TRUE(WaitUntil([] { return SceneName() == "HomeScene"; }, 5));
  }
}

}  // namespace
}  // namespace sb
