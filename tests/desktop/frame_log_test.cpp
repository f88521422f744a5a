// What the debug frame log tells, judged by its lines rather than by any time it measures.
#include "desktop/frame_log.h"

#include "desktop/render/first_use.h"
#include "support/game_test.h"

namespace sb {
namespace {

using namespace testing;
using Clock = FrameLog::Clock;

class FrameLogTest : public WorldTest {
 protected:
  // Frames are stamped with the real clock, so the tests can pin the wording and the tallies set
  // by hand, but not the measured intervals.
  void Show(FrameLog& frames, const std::string& scene) { frames.Presented(scene, Clock::now(), 80); }
};

TEST_F(FrameLogTest, TellsNothingWithoutTheDebugSwitch) {
  FrameLog frames(false);
  firstUse = {.glyphs = 40, .spent = std::chrono::milliseconds(30)};
  for (const char* scene : {"Start", "Logo", "HomeScene"}) Show(frames, scene);
  EXPECT_THAT(log.lines, IsEmpty());
  // The tally outlives the test, so it is emptied for whichever runs next.
  firstUse = {};
}

TEST_F(FrameLogTest, TellsLaunchEachArrivalAndCostlyFirstUses) {
  FrameLog frames(true);
  Show(frames, "Start");
  Show(frames, "Start");
  // Set between frames, it counts towards the next one presented, here the arrival in HomeScene.
  firstUse = {.pictures = 2, .spent = std::chrono::milliseconds(1)};
  Show(frames, "HomeScene");
  Show(frames, "HomeScene");
  firstUse = {.meshes = 1, .glyphs = 30, .spent = std::chrono::milliseconds(9)};
  Show(frames, "HomeScene");
  // One glyph in 0.3 ms, in a scene already shown, earns no line, unlike the 9 ms before it.
  firstUse = {.glyphs = 1, .spent = std::chrono::microseconds(300)};
  Show(frames, "HomeScene");

  // Six frames, three lines: launch, arrival and the 9 ms frame.
  ASSERT_THAT(log.lines, SizeIs(3));
  EXPECT_THAT(log.lines[0], StartsWith("frames: the first picture, of Start, "));
  EXPECT_THAT(log.lines[1],
              AllOf(StartsWith("frames: HomeScene shown "), HasSubstr("0 glyphs and 2 pictures")));
  EXPECT_THAT(log.lines[2],
              AllOf(HasSubstr(" in HomeScene "), HasSubstr("9.0 ms of it making 1 meshes, 30 glyphs")));
  EXPECT_EQ(firstUse.glyphs, 0) << "each frame starts a fresh tally";
}

}  // namespace
}  // namespace sb
