// The mage's hit points and portrait. At home they show the record's values, in a stage her own.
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

}  // namespace sb
