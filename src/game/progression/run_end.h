// How a run ends in a stage scene: by death on the die panel, or by the stage-clear popup.
#pragma once

#include "platform/ui/graphics.h"

namespace sb {

// "gt_end_play", which both ends send: the run's length, kills, finds, upgrade levels and deaths since the
// last clear.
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

}  // namespace sb
