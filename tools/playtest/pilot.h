// Hands and eyes for the current world: it runs frames on a virtual clock and works the controls as a player
// does. Whatever cannot be done throws std::runtime_error, saying why.
#pragma once

#include "platform/ui/controls.h"
#include "platform/world/world.h"

namespace sb {

class Pilot {
 public:
  explicit Pilot(int framesPerSecond = 80) : frameSeconds_(1.f / static_cast<float>(framesPerSecond)) {}

  float frameSeconds() const { return frameSeconds_; }
  // Raised before and after every frame the pilot runs.
  Event<> onFrameBegin, onFrame;
  // Raised before each tap on a control, with the name it was asked for.
  Event<std::string_view> onTap;

  void Frame();
  // Real seconds. Like every wait, it ends early when the game asks to quit.
  void Wait(float seconds);
  // Whether `done` came true within that many real seconds.
  bool WaitUntil(const std::function<bool()>& done, float seconds);
  void UntilScene(std::string_view name, float seconds = 60);
  void UntilControl(std::string_view name, float seconds = 60);
  // Loads the scene and runs its first frames.
  void Scene(std::string_view name);

  // A control goes by the name of any of its handlers, or of its object.
  bool CanTap(std::string_view name) const;
  // Scrolls the control into view, then goes through real hit-testing.
  void Tap(std::string_view name);
  void Press(std::string_view name);
  void Release();
  // Where `Tap` would touch, after any scrolling.
  Vec2 Locate(std::string_view name);
  // Runs the control's handlers wherever it is, shown or not.
  void Call(std::string_view name);

  // Points are in canvas units.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
  // Holds the joystick that way (y up) from the next frame until `Release`; false if it cannot be reached
  // now.
  bool Steer(Vec2 direction);
  void Move(Vec2 direction, float seconds);
  void Back();

  // What could be tapped now, if need be after scrolling; and what can be read now.
  std::vector<std::string> Controls() const;
  std::vector<std::string> Texts() const;

 private:
  void Down(Vec2 point);

  float frameSeconds_;
  std::optional<Vec2> finger_;
  Vec2 stickOrigin_{0};
};

}  // namespace sb
