// The mage's hit points, portrait and the screen's reactions to her state. At home the bar and the number
// show the record's values, in a stage her own.
#pragma once

#include "platform/ui/controls.h"

namespace sb {

// On a slider from 0 to 1.
class PlayerHPbar final : public Component {
  void OnEnable() override;
};

// On a label: "18 / 20", with a decimal from 10 down.
class PlayerHPText final : public Component {
  void OnCreate() override;
};

// On an image.
class PlayerPic final : public Component {
 public:
  std::string PlayerLow = "model:Rero", PlayerMid = "model:Dezi", PlayerHigh = "model:Rezo";

  void ChangePlayerPic();

 private:
  void OnEnable() override { ChangePlayerPic(); }
};

// The red edge of the screen after a heavy hit, on an image with an audio source. `GameManager` shows it at a
// strength; it fades in real time, paused or not, and hides itself.
class BloodScreen final : public Component {
 public:
  std::vector<std::string> DamageSound_List;

 private:
  void OnEnable() override;
  void OnUpdate() override;
};

// On a label: the kills still wanting before the way to the next area opens, never below 0.
class PlayStageText final : public Component {
  void OnCreate() override;
};

// The pause panel's way back into the fight.
class PausePanel final : public Component {
 public:
  void AgainPlay();
};

}  // namespace sb
