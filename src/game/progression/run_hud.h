// The run's own lines at the top of the screen, and the way home from a run.
#pragma once

#include "platform/ui/controls.h"

namespace sb {

// On a gauge: the kills towards the boss, out of a thousand for every stage reached. While a boss is on the
// field, and throughout the fifth stage, it keeps its value and takes the boss's look.
class StepSlider final : public Component {
 public:
  Ref<Object> handle, BossHP_text;
  Ref<Image> BackgroundImg, Fill;
  // The colours of the track and of the fill: towards the boss, and with the boss there.
  Color Background_summon_false = kBlack, Background_summon_true = kWhite;
  Color Img_summon_false = kWhite, Img_summon_true = kWhite;

  bool bossMode() const;

 private:
  void OnStart() override { ShowProgress(); }
  void OnUpdate() override;
  void ShowProgress();
  void ShowLook(bool boss);
};

// On a label: "Kills : 362 / Alive : 16".
class KillCount final : public Component {
  void OnCreate() override;
};

// Leaves the run for the home scene, without the run-end panels or their events.
class HomeButton final : public Component {
 public:
  void Home();
};

}  // namespace sb
