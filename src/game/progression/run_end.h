// How a run ended, for the publisher. The die panel and the stage-clear popup send the same event.
#pragma once

#include <string_view>

#include "platform/world/object.h"

namespace sb {

// "gt_end_play", with "result" "fail" or "success".
void ReportEndPlay(std::string_view result);

// The stage-clear popup. It reports the run and clears the count of failures, lets the boss's fall play out
// in slow motion for a moment, restores the speed of time, then counts twenty seconds down while the player
// gathers the drop, and leads on to the story.
class EndBossTxt final : public Component {
 public:
  static constexpr float kCountdown = 20;

  // The first text, shown at once; the second, shown with the countdown; and the countdown's label.
  Ref<Object> txt1, txt2, txt3;

  // The popup's button: on at once.
  void SkipHome();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

  float txt_time = 0;
  float curTime = 0;
  bool moveHome = false;
};

// The story scene that follows a stage: "After1Stage" after "Stage1", and so on; "HomeScene" after any other.
std::string StorySceneAfter(std::string_view stage);

}  // namespace sb
