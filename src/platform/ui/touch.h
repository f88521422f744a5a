// Turns the pointer's downs, moves and ups into presses, drags and clicks. Only the world uses this.
#pragma once

#include "platform/ui/controls.h"
#include "platform/world/input.h"

namespace sb {

class Touch {
 public:
  void Deliver(const std::vector<Input::Pointer>& events);
  // Lets go without a click.
  void Cancel();

 private:
  void Press(Control* control, Vec2 at);
  void Drag(Vec2 at);
  void Lift(Vec2 at);

  Ref<Control> held_;
  Box heldBounds_;
  Vec2 pressedAt_{0};
  Vec2 lastAt_{0};
};

}  // namespace sb
