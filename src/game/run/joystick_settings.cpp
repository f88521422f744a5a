/*
 * Moves the fixed joystick's resting place: each tap writes a new offset to the record, then
 * brings the scene's joystick and the preview into line with it and saves.
 */
#include "game/run/joystick_settings.h"

#include "game/core/database.h"
#include "platform/ui/controls.h"

namespace sb {
namespace {

Vec2 Stored() { return {Database::data.FixedJoystick_pos_x, Database::data.FixedJoystick_pos_y}; }

// The record's y grows upwards, the canvas's downwards.
Vec2 OnCanvas() { return Stored() * Vec2(1, -1); }

}  // namespace

void ApplyJoystickSettings() {
  Joystick* joystick = FindOn<Joystick>("Joystick");
  if (!joystick) return;
  joystick->mode = Database::data.FloatingJoystick ? Joystick::Mode::Floating : Joystick::Mode::Fixed;
  // The record holds an offset from the usual rest: a stored (10, 20) puts the stick 10 to the
  // right and 20 higher, (10, -20) on the canvas.
  joystick->rest = Joystick::kUsualRest + OnCanvas();
}

void FixedControlManager::Shift(Vec2 by) { MoveTo(Stored() + by); }

void FixedControlManager::MoveTo(Vec2 position) {
  Database::data.FixedJoystick_pos_x = position.x;
  Database::data.FixedJoystick_pos_y = position.y;
  ApplyJoystickSettings();
  ShowPreview();
  Database::SaveData();
}

void FixedControlManager::ShowPreview() { fakeBackground->localPosition = Vec3(OnCanvas(), 0); }

void FixedControlManager::ClosePanel() {
  SettingPanel->SetActive(false);
  ApplyJoystickSettings();
}

}  // namespace sb
