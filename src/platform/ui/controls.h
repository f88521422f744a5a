// Things that answer to touch. A control takes the touches on its own rect and on its children's.
#pragma once

#include "platform/ui/layout.h"

namespace sb {

// Something a control does, and the name under which scripts find the control.
struct Handler {
  std::string name;
  std::function<void()> call;
};

// "Class::Method" out of the signature of a function that has the method as its template argument.
std::string MethodName(std::string_view signature);
std::string HandlerArgument(int value);
std::string HandlerArgument(bool value);
std::string HandlerArgument(const std::string& value);

// `Call<&StageButton::SelectStage>(button, 0)` is the handler named "StageButton::SelectStage(0)".
template <auto Method, class T, class... Argument>
requires(sizeof...(Argument) <= 1) Handler Call(T& target, Argument... argument) {
  return {(MethodName(__PRETTY_FUNCTION__) + ... + HandlerArgument(argument)),
          [target = Ref<T>(target), argument...] { ((*target).*Method)(argument...); }};
}

class Control : public Component {
 public:
  // A control that is off is drawn grey, and swallows its touches.
  bool interactable = true;
  // Touches pass where the panel on its object is fainter than this, as beyond its rounded corners.
  float alphaHitThreshold = 0;
  // Of its handlers.
  std::vector<std::string> names;

  bool pressed() const { return pressed_; }
  // What a tap does, wherever the control is, shown or not.
  virtual void Click() {}

 protected:
  friend class Touch;
  struct Finger {
    Vec2 at;
    Vec2 moved;  // since the last call
    Box bounds;  // of the control
  };

  virtual void OnPress(const Finger&) {}
  virtual void OnDrag(const Finger&) {}
  // Also when the touch is taken away, in which case no click follows.
  virtual void OnRelease() {}
  // Whether a scroll view around it may take over a touch that moves.
  virtual bool YieldsToScrolling() const { return true; }

 private:
  bool pressed_ = false;
};

class Button final : public Control {
 public:
  Event<> onClick;
  // Moves down by `sink` while the button is held.
  Ref<Object> face;
  float sink = 0;

  Button& Bind(Handler handler);
  void Click() override { onClick(); }

 private:
  void OnPress(const Finger&) override { Sink(sink); }
  void OnRelease() override { Sink(0); }
  void Sink(float depth);
};

class Toggle final : public Control {
 public:
  using Group = std::vector<Ref<Toggle>>;

  Event<bool> onChanged;
  // Shown while the toggle is on.
  Ref<Object> mark;

  // Raises `onChanged` if that is a change.
  void SetOn(bool on);
  // Switching one toggle of a group on switches the others off.
  void Join(std::shared_ptr<Group> group);
  // In a group a tap never switches off: on the toggle that is on, it raises `onChanged` again.
  void Click() override { group_&& isOn_ ? onChanged(true) : SetOn(!isOn_); }

 private:
  void OnEnable() override { ShowMark(); }
  void ShowMark();

  bool isOn_ = false;
  std::shared_ptr<Group> group_;
};

// A value in a range, set by dragging across the rect. One that is not `draggable` is a gauge, and leaves
// touches to what lies around it.
class Slider final : public Control {
 public:
  float min = 0, max = 1;
  bool draggable = true;
  Event<float> onChanged;
  // Optional: an image that is filled, and a rect that is anchored, at the value's share of the range.
  Ref<Image> fill;
  Ref<Rect> handle;

  float value() const { return value_; }
  // Clamps to the range, and raises `onChanged` if that is a change.
  void SetValue(float value);

 private:
  void OnEnable() override { ShowValue(); }
  void OnPress(const Finger& finger) override { OnDrag(finger); }
  void OnDrag(const Finger& finger) override;
  bool YieldsToScrolling() const override { return false; }
  void ShowValue();

  float value_ = 0;
};

// Slides `content`, a child with a `Stack`, along the stack's axis: by drag, fling or wheel. It goes as far
// as the stack's children reach, or as the content's own box if that is longer.
class ScrollView final : public Control {
 public:
  Ref<Object> content;

  // How far the content has been scrolled from its start.
  float offset() const;
  void ScrollTo(float offset);
  // Scrolls just far enough to show a descendant of the content.
  void Reveal(const Object& item);
  // The part of a movement that lies along the view's axis.
  float Along(Vec2 movement) const;

 private:
  void OnPress(const Finger&) override { velocity_ = 0; }
  void OnDrag(const Finger& finger) override;
  void OnUpdate() override;

  float velocity_ = 0;
  float dragged_ = 0;
};

// The on-screen stick. Its own rect is the whole canvas; `base` is a child centred on that rect's top left
// corner, and `knob` is centred in `base`.
class Joystick final : public Control {
 public:
  // A floating stick jumps to the finger; a fixed one stays at `rest` and takes only touches near it.
  enum class Mode { Fixed, Floating };
  static constexpr Vec2 kUsualRest{540, 1600};

  Mode mode = Mode::Floating;
  Vec2 rest = kUsualRest;
  float reach = 110;
  Ref<Object> base;
  Ref<Object> knob;

  // Within the unit circle, y up; zero when let go.
  Vec2 direction() const { return direction_; }

 private:
  void OnPress(const Finger& finger) override;
  void OnDrag(const Finger& finger) override;
  void OnRelease() override;
  void OnLateUpdate() override;
  void OnDisable() override { direction_ = Vec2(0); }
  bool YieldsToScrolling() const override { return false; }

  std::optional<Vec2> origin_;
  Vec2 direction_{0};
};

// The control that a touch at that point would reach, switched off or not.
Control* ControlAt(const std::vector<Widget>& widgets, Vec2 point);
// Only a control that has settled into view takes touches, so that none is taken before the player has seen
// it.
inline bool Settled(const Widget& widget) { return !widget.settling; }

}  // namespace sb
