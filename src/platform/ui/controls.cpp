/*
 * Carries out what each control does with a touch, and finds the control under a point. A toggle
 * or slider stores its new value before raising its event, so a handler already reads the new
 * state. The scroll view's position lives only in the content's local position: drag, fling and
 * Reveal all change it through ScrollTo, which keeps it in range. ControlAt searches the laid-out
 * widgets from front to back.
 */
#include "platform/ui/controls.h"

namespace sb {
namespace {

// Measures how far the point reaches into a corner's square. With half size (50, 20) and radius
// 20, a point (45, 15) from the centre gives (15, 15), length 21.2, so it is outside. Without an
// image the result is 0, which still passes a threshold of 0.
float AlphaAt(const Widget& widget, Vec2 point) {
  const Image* image = widget.object->Get<Image>();
  if (!image) return 0;
  const Vec2 half = widget.bounds().size() / 2.f;
  const float radius = std::min({image->radius, half.x, half.y});
  const Vec2 intoCorner = glm::max(glm::abs(point - widget.center) - half + radius, 0.f);
  return glm::length(intoCorner) <= radius ? image->color.a : 0;
}

}  // namespace

std::string MethodName(std::string_view signature) {
  // Keeps the last two parts of the name: "&sb::StageButton::SelectStage" becomes
  // "StageButton::SelectStage". A name with fewer parts stays whole.
  signature.remove_prefix(signature.find('&', signature.find("Method = ")) + 1);
  signature = signature.substr(0, signature.find_first_of(";]"));
  const size_t scope = signature.rfind("::", signature.rfind("::") - 1);
  return std::string(scope == std::string_view::npos ? signature : signature.substr(scope + 2));
}

std::string HandlerArgument(int value) { return HandlerArgument(std::to_string(value)); }
std::string HandlerArgument(bool value) { return value ? "(true)" : "(false)"; }
std::string HandlerArgument(const std::string& value) { return "(" + value + ")"; }

Button& Button::Bind(Handler handler) {
  if (!handler.name.empty()) names.push_back(std::move(handler.name));
  if (handler.call) onClick.Bind(std::move(handler.call));
  return *this;
}

void Button::Sink(float depth) {
  if (face) face->localPosition.y = depth;
}

void Toggle::SetOn(bool on) {
  // The state is stored before the others are switched off, so their handlers already find this
  // toggle on. Their calls pass false and so go no further round the group.
  if (std::exchange(isOn_, on) == on) return;
  if (on && group_) {
    for (Toggle* other : *group_) {
      if (other && other != this) other->SetOn(false);
    }
  }
  ShowMark();
  onChanged(on);
}

void Toggle::Join(std::shared_ptr<Group> group) {
  group_ = std::move(group);
  group_->emplace_back(this);
}

void Toggle::ShowMark() {
  if (mark) mark->SetActive(isOn_);
}

void Slider::SetValue(float value) {
  // NaN would pass through clamp and count as a change each time, so it becomes min. The inner max
  // keeps clamp's bounds in order when max is below min.
  value = std::isnan(value) ? min : std::clamp(value, min, std::max(min, max));
  const bool changed = std::exchange(value_, value) != value;
  ShowValue();
  if (changed) onChanged(value);
}

void Slider::OnDrag(const Finger& finger) {
  SetValue(Lerp(min, max, (finger.at.x - finger.bounds.min.x) / finger.bounds.size().x));
}

void Slider::ShowValue() {
  // An empty range shows as 0 instead of dividing by zero. The clamp matters when min or max was
  // changed after the value was set.
  const float share = max > min ? std::clamp((value_ - min) / (max - min), 0.f, 1.f) : 0;
  if (fill) fill->fill = share;
  if (handle) handle->place.anchorMin.x = handle->place.anchorMax.x = share;
}

float ScrollView::Along(Vec2 movement) const {
  return movement[content->Need<Stack>().axis == Stack::Axis::Vertical];
}

float ScrollView::offset() const { return -Along(Vec2(content->localPosition)); }

void ScrollView::ScrollTo(float offset) {
  const Stack& stack = content->Need<Stack>();
  const Box box = RestingBox(*content);
  const float length = std::max(stack.Length(box), Along(box.size()));
  const float farthest = std::max(0.f, length - Along(RestingBox(object()).size()));
  // Scrolling forward moves the content to negative positions. With 3000 units of content in a
  // view of 1200, an offset of 2000 is cut to 1800 and stored as -1800.
  content->localPosition[stack.axis == Stack::Axis::Vertical] = -std::clamp(offset, 0.f, farthest);
}

void ScrollView::Reveal(const Object& item) {
  const std::optional<Widget> view = FindWidget(object()), shown = FindWidget(item);
  if (!view || !shown || Along(view->scale) <= 0) return;
  const float before = Along(shown->bounds().min - view->bounds().min);
  const float beyond = Along(shown->bounds().max - view->bounds().max);
  velocity_ = 0;
  // Bounds are scaled but offsets are not, hence the division: at scale 0.5, an item 60 beyond the
  // end needs 120 more. If it sticks out at both ends, its start wins.
  ScrollTo(offset() + (before < 0 ? before : std::max(0.f, beyond)) / Along(view->scale));
}

void ScrollView::OnDrag(const Finger& finger) {
  // Adds up all moves between two updates; OnUpdate turns the sum into a speed and clears it.
  dragged_ -= Along(finger.moved);
  ScrollTo(offset() - Along(finger.moved));
}

void ScrollView::OnUpdate() {
  constexpr float kFollow = 20, kFriction = 4, kRestingSpeed = 10;
  if (Time::realDelta <= 0) return;
  if (pressed()) {
    velocity_ = Lerp(velocity_, std::exchange(dragged_, 0) / Time::realDelta, kFollow * Time::realDelta);
  } else if (std::abs(velocity_) > kRestingSpeed) {
    ScrollTo(offset() + velocity_ * Time::realDelta);
    // The exponential makes the slowing independent of the frame rate: about 2% of the speed is
    // left after one second.
    velocity_ *= std::exp(-kFriction * Time::realDelta);
  }
}

void Joystick::OnPress(const Finger& finger) {
  constexpr float kGrabReaches = 2.2f;
  // A refused press leaves origin_ empty, which makes OnDrag ignore the rest of that touch.
  if (mode == Mode::Fixed && glm::length(finger.at - rest) > reach * kGrabReaches) return;
  origin_ = mode == Mode::Floating ? finger.at : rest;
  OnDrag(finger);
}

void Joystick::OnDrag(const Finger& finger) {
  constexpr float kDeadZone = 0.08f;
  if (!origin_) return;
  const Vec2 pull = (finger.at - *origin_) / reach * Vec2(1, -1);
  const float strength = glm::length(pull);
  // With a reach of 110, a pull of 55 gives strength 0.5, one of 220 is cut to 1, and one under
  // 8.8 counts as none.
  direction_ = strength < kDeadZone ? Vec2(0) : pull / std::max(strength, 1.f);
}

void Joystick::OnRelease() {
  origin_.reset();
  direction_ = Vec2(0);
}

void Joystick::OnLateUpdate() {
  if (base) base->localPosition = Vec3(origin_.value_or(rest), 0);
  if (knob) knob->localPosition = Vec3(direction_ * Vec2(reach, -reach), 0);
}

Control* ControlAt(const std::vector<Widget>& widgets, Vec2 point) {
  for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
    // Emptiness is tested first because Contains clamps, which needs min not above max.
    if (const Box box = widget->visibleBounds(); box.empty() || !box.Contains(point)) continue;
    const Object& object = *widget->object;
    const Slider* slider = object.Get<Slider>();
    if (Control* control = object.Get<Control>();
        control && control->live() && (!slider || slider->draggable)) {
      if (AlphaAt(*widget, point) >= control->alphaHitThreshold) return control;
    }
    // A blocking image ends the search even when no scroll view surrounds it, so nothing behind it
    // is found.
    if (const Image* image = object.Get<Image>(); image && image->blocksTouch)
      return object.GetInParents<ScrollView>();
  }
  return nullptr;
}

}  // namespace sb
