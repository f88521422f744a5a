// How a run ends in a stage scene: by death on the die panel, or by the stage-clear popup.
#pragma once

#include <string_view>

#include "platform/ui/graphics.h"

namespace sb {

// "gt_end_play", with "result" "fail" or "success": the run's length, kills, finds, upgrade levels and deaths
// since the last clear.
void ReportEndPlay(std::string_view result);

inline constexpr int kDieTips = 8;

// The die panel, shown a second after her death. It counts the death, gives a tip and reports the run. Its
// title fades in, one step a frame, the first time only; then its buttons show.
class DiePanel final : public Component {
 public:
  Ref<Image> titleBG;
  Ref<Label> titleText, TipText;
  Ref<Object> button;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
};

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
