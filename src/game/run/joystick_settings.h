// Where the fixed joystick rests, and whether it floats.
#pragma once

#include "platform/world/object.h"

namespace sb {

// Brings the scene's joystick, if it has one, into line with the record.
void ApplyJoystickSettings();

// The panel that moves the fixed joystick, ten units a tap and without bounds.
class FixedControlManager final : public Component {
 public:
  Ref<Object> SettingPanel;
  // The preview, whose own place is the stick's usual one.
  Ref<Object> fakeBackground;

  void MoveToUp() { Shift({0, kStep}); }
  void MoveToDown() { Shift({0, -kStep}); }
  void MoveToLeft() { Shift({-kStep, 0}); }
  void MoveToRight() { Shift({kStep, 0}); }
  void ResetButton() { MoveTo({0, 0}); }
  void ClosePanel();

 private:
  static constexpr float kStep = 10;

  void OnEnable() override { ShowPreview(); }
  void Shift(Vec2 by);
  void MoveTo(Vec2 position);
  void ShowPreview();
};

}  // namespace sb
