#include "platform/ui/touch.h"

namespace sb {
namespace {

constexpr float kScrollThreshold = 24;
constexpr float kWheelStep = 130;

Control* TouchedControl(Vec2 at) { return ControlAt(LayOutInterface(Canvases::OnScreen), at); }

void TurnWheel(Vec2 at, float notches) {
  const Control* control = TouchedControl(at);
  ScrollView* view = control ? control->object().GetInParents<ScrollView>() : nullptr;
  if (view) view->ScrollTo(view->offset() + notches * kWheelStep);
}

}  // namespace

void Touch::Deliver(const std::vector<Input::Pointer>& events) {
  using Action = Input::Pointer::Action;
  for (const Input::Pointer& event : events) {
    switch (event.action) {
      case Action::Down: Press(TouchedControl(event.at), event.at); break;
      case Action::Move: Drag(event.at); break;
      case Action::Up: Lift(event.at); break;
      case Action::Wheel: TurnWheel(event.at, event.scroll); break;
    }
  }
}

void Touch::Cancel() {
  Control* control = std::exchange(held_, nullptr);
  if (control && std::exchange(control->pressed_, false)) control->OnRelease();
}

// A control that is off is held all the same, so that a drag which starts on it still scrolls its list. One
// that has not settled, as on a panel that is still popping in, takes nothing, and nor does what lies under
// it.
void Touch::Press(Control* control, Vec2 at) {
  Cancel();
  const std::optional<Widget> widget = control ? FindWidget(control->object()) : std::nullopt;
  if (!widget || !Settled(*widget)) return;
  held_ = control;
  heldBounds_ = widget->bounds();
  pressedAt_ = lastAt_ = at;
  control->pressed_ = control->interactable;
  if (control->pressed_) control->OnPress({at, Vec2(0), heldBounds_});
}

void Touch::Drag(Vec2 at) {
  if (!held_ || !held_->live()) return;
  ScrollView* view = held_->YieldsToScrolling() ? held_->object().GetInParents<ScrollView>() : nullptr;
  if (view && view != held_.get() && std::abs(view->Along(at - pressedAt_)) > kScrollThreshold)
    Press(view, lastAt_);
  if (held_ && held_->pressed_) held_->OnDrag({at, at - lastAt_, heldBounds_});
  lastAt_ = at;
}

void Touch::Lift(Vec2 at) {
  Control* control = held_;
  const bool tapped = control && control->pressed_ && control->interactable && TouchedControl(at) == control;
  Cancel();
  if (tapped) control->Click();
}

}  // namespace sb
