// The interface shows a label's new text in the very frame that it changes.
#include <gmock/gmock.h>

#include "playtest/rig.h"
#include "scenes/kit/widgets.h"
#include "support/leak_check.h"

namespace sb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A narrow label over the first scene: too long a text is reported as overflowing, with the text drawn.
TEST(InterfacePass, DrawsALabelsNewTextInTheFrameItChanges) {
  if (!kCanDraw) GTEST_SKIP() << "drawing is left out under the leak checker";
  Rig rig({});
  Renderer& renderer = rig.renderer();
  std::string count = "1";
  Label& label = kit::Words(kit::Screen("Counter", 100), Centered({60, 40}), "");
  label.SetSource([&count] { return count; });
  label.wrap = false;
  const auto overflows = [](const std::string& text) { return HasSubstr("\"" + text + "\" overflows"); };
  const auto draw = [&rig] {
    rig.pilot().Frame();
    rig.Draw();
  };

  draw();
  EXPECT_THAT(renderer.TakeProblems(), Not(Contains(overflows("1"))));
  count = std::string(40, '8');
  draw();
  EXPECT_THAT(renderer.TakeProblems(), Contains(overflows(count)));
  const std::string tooLong = count;
  count = "2";
  draw();
  EXPECT_THAT(renderer.TakeProblems(), Not(Contains(overflows(tooLong))));
  rig.world().Quit();
}

}  // namespace
}  // namespace sb
