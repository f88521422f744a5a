/*
 * Finds controls by name in a fresh layout of the interface, queues input for them and runs the
 * frames in which the world takes it in. A touch is a Down, perhaps some Moves and a Release, with
 * `finger_` holding the point in between. All waiting and playing goes through Frame, so
 * subscribers hear of each frame. When a control cannot be reached, a search through all objects
 * finds out why, and the reason is thrown.
 */
#include "playtest/pilot.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/world/input.h"

namespace sb {
namespace {

using Action = Input::Pointer::Action;
using Widgets = std::vector<Widget>;

bool GoesBy(const Control& control, std::string_view name) {
  return control.object().name == name || std::ranges::find(control.names, name) != control.names.end();
}

// The search starts at the parent, so that a list which is itself a control does not count as
// lying inside itself.
ScrollView* ListAround(const Control& control) {
  const Object* parent = control.object().parent();
  return parent ? parent->GetInParents<ScrollView>() : nullptr;
}

// A point of the box at which a touch reaches a control that `accept` takes.
template <class Accept>
std::optional<Vec2> PointReaching(const Widgets& widgets, const Box& box, Accept accept) {
  if (box.empty()) return std::nullopt;
  // The middle comes first, then points near the edges, as something may cover only the middle. In
  // a box from (0, 0) to (100, 40) the tries are (50, 20), (15, 20), (85, 20), (50, 4) and (50,
  // 36). A control that is free only elsewhere counts as covered.
  for (const Vec2 share :
       {Vec2(0.5f, 0.5f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f)}) {
    const Vec2 point = box.min + share * box.size();
    if (const Control* reached = ControlAt(widgets, point); reached && accept(*reached)) return point;
  }
  return std::nullopt;
}

// The very same control must be hit: another one of the same name lying on top is still a cover.
std::optional<Vec2> PointOn(const Widgets& widgets, const Widget& widget, const Control& control) {
  return PointReaching(widgets, widget.visibleBounds(),
                       [&](const Control& reached) { return &reached == &control; });
}

// In view and uncovered, or scrolled out of a list that is.
bool Reachable(const Widgets& widgets, const Widget& widget, const Control& control) {
  if (!control.interactable) return false;
  if (PointOn(widgets, widget, control)) return true;
  const ScrollView* list = ListAround(control);
  // With its centre inside the clip the control is not scrolled away, so something must be
  // covering it. Otherwise it is enough that a touch in the clip lands on something of the same
  // list, which shows that the list itself is free.
  if (!list || widget.clip.Contains(widget.center)) return false;
  return PointReaching(
             widgets, widget.clip,
             [&](const Control& reached) { return reached.object().GetInParents<ScrollView>() == list; })
      .has_value();
}

template <class Wanted>
std::vector<Control*> ReachableControls(Wanted wanted) {
  const Widgets widgets = LayOutInterface(Canvases::OnScreen);
  std::vector<Control*> controls;
  for (const Widget& widget : widgets) {
    Control* control = widget.object->Get<Control>();
    if (control && wanted(*control) && Reachable(widgets, widget, *control)) controls.push_back(control);
  }
  return controls;
}

// Of several reachable controls with the name, the first in layout order is taken.
Control* FindReachable(std::string_view name) {
  const auto found = ReachableControls([&](const Control& control) { return GoesBy(control, name); });
  return found.empty() ? nullptr : found.front();
}

// A shown control is preferred to a hidden one of the same name.
Control& FindAnywhere(std::string_view name) {
  Control* found = nullptr;
  for (const auto& object : World::Current().objects()) {
    Control* control = object->Get<Control>();
    // A later match replaces the first only while the one found is not live, so the first live one
    // stays.
    if (control && GoesBy(*control, name) && (!found || (object->active() && !found->live())))
      found = control;
  }
  if (!found) throw std::runtime_error(fmt::format("\"{}\" has no control called {}", SceneName(), name));
  return *found;
}

// Never returns. A name that no control has already throws in FindAnywhere; "covered" is what
// remains for a control that is both live and interactable.
[[noreturn]] void ExplainUnreachable(std::string_view name) {
  const Control& control = FindAnywhere(name);
  const char* why = !control.live() ? "hidden" : !control.interactable ? "off" : "covered";
  throw std::runtime_error(fmt::format("{} is {} in \"{}\"", name, why, SceneName()));
}

}  // namespace

void Pilot::Frame() {
  onFrameBegin();
  World::Current().Frame(frameSeconds_);
  onFrame();
}

void Pilot::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Pilot::WaitUntil(const std::function<bool()>& done, float seconds) {
  // The condition is tested before the frames left, so it is asked once even for 0 seconds, and
  // success in the last frame still counts. At 80 frames a second, 0.1 s is 8 frames.
  for (long frames = std::lround(seconds / frameSeconds_); !done(); --frames) {
    if (frames <= 0 || World::Current().quitRequested()) return false;
    Frame();
  }
  return true;
}

void Pilot::UntilScene(std::string_view name, float seconds) {
  // A quit request ends the wait early and leads to the same error, whatever time was left.
  if (WaitUntil([&] { return SceneName() == name; }, seconds)) return;
  throw std::runtime_error(
      fmt::format("still in \"{}\", not \"{}\", after {} s", SceneName(), name, seconds));
}

void Pilot::UntilControl(std::string_view name, float seconds) {
  if (!WaitUntil([&] { return CanTap(name); }, seconds)) ExplainUnreachable(name);
}

void Pilot::Scene(std::string_view name) {
  if (!World::Current().HasScene(name))
    throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  // The launch comes first, since it loads the record.
  if (SceneName().empty()) Frame();
  LoadScene(name);
  for (int i = 0; i < 3; ++i) Frame();
}

bool Pilot::CanTap(std::string_view name) const { return FindReachable(name) != nullptr; }

void Pilot::Tap(std::string_view name) {
  onTap(name);
  // A panel that is popping in moves its controls, so a finger that stays put could slip off.
  Press(name);
  // Press has run a frame, so the control may have moved or gone. Only if it is still held and its
  // box has left the finger does the finger follow, and Release then lifts it at the new centre.
  if (const Control* control = FindReachable(name); control && control->pressed()) {
    if (const auto widget = FindWidget(control->object());
        widget && !widget->visibleBounds().Contains(*finger_)) {
      finger_ = widget->visibleBounds().center();
    }
  }
  Release();
}

Vec2 Pilot::Locate(std::string_view name) {
  // A control that is still coming into view takes no touch: as a player's eye does, the finger waits for it.
  constexpr float kLongestPopIn = 1;
  // An unreachable control ends this wait at once, and running out of time is no error: the checks
  // below decide.
  WaitUntil(
      [&] {
        const Control* shown = FindReachable(name);
        const std::optional<Widget> widget = shown ? FindWidget(shown->object()) : std::nullopt;
        return !widget || Settled(*widget);
      },
      kLongestPopIn);
  // Looked up again, since frames have run and the control seen during the wait may no longer be
  // there.
  Control* control = FindReachable(name);
  if (!control) ExplainUnreachable(name);
  if (ScrollView* list = ListAround(*control)) list->Reveal(control->object());
  // Laid out afresh, because Reveal may have scrolled the list and moved the control.
  const auto point = PointOn(LayOutInterface(Canvases::OnScreen), *FindWidget(control->object()), *control);
  if (!point) ExplainUnreachable(name);
  return *point;
}

void Pilot::Press(std::string_view name) {
  Down(Locate(name));
  Frame();
}

void Pilot::Release() {
  // Without a finger down nothing is queued, and the call merely runs a frame.
  if (finger_) Input::pointerQueue.push_back({Action::Up, *finger_});
  finger_.reset();
  Frame();
}

void Pilot::Call(std::string_view name) {
  FindAnywhere(name).Click();
  Frame();
}

// Only queues the touch; the caller has to run the frame that delivers it.
void Pilot::Down(Vec2 point) {
  finger_ = point;
  Input::pointerQueue.push_back({Action::Down, point});
}

// With zero seconds the loop in Drag is skipped, and with it the division by the duration: down, a
// frame, up, a frame.
void Pilot::TapAt(Vec2 point) { Drag(point, point, 0); }

void Pilot::Drag(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  Frame();
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += frameSeconds_;
    // The cap makes the finger end exactly on `to`. A drag of 0.03 s at 80 frames a second goes
    // through about 0.42, 0.83 and 1 of the way.
    finger_ = glm::mix(from, to, std::min(1.f, elapsed / seconds));
    Input::pointerQueue.push_back({Action::Move, *finger_});
    Frame();
  }
  Release();
}

bool Pilot::Steer(Vec2 direction) {
  const Joystick* stick = FindOn<Joystick>("Joystick");
  if (!stick) return false;
  if (!stick->pressed()) {
    // The first touch must land on the stick itself; while it is held, later calls only move the
    // finger.
    if (ControlAt(LayOutInterface(Canvases::OnScreen), stick->rest) != stick) return false;
    Down(stickOrigin_ = stick->rest);
  }
  // Measured from where the finger first came down. The y is turned over because the direction has
  // y up: (0, 1) with a reach of 100 puts the finger at a y smaller by 100.
  finger_ = stickOrigin_ + direction * Vec2(stick->reach, -stick->reach);
  Input::pointerQueue.push_back({Action::Move, *finger_});
  return true;
}

void Pilot::Move(Vec2 direction, float seconds) {
  if (!Steer(direction)) throw std::runtime_error("the joystick is hidden or covered");
  Wait(seconds);
  Release();
}

void Pilot::Back() {
  Input::backQueued = true;
  Frame();
}

std::vector<std::string> Pilot::Controls() const {
  std::vector<std::string> names;
  for (const Control* control :
       ReachableControls([](const Control& c) { return !c.object().Get<ScrollView>(); })) {
    // Either name is one that GoesBy accepts, so the result can be handed to Tap.
    names.push_back(control->names.empty() ? control->object().name : control->names.front());
  }
  return names;
}

std::vector<std::string> Pilot::Texts() const {
  std::vector<std::string> texts;
  for (const Widget& widget : LayOutInterface()) {
    const Label* label = widget.object->Get<Label>();
    // Text that is fully transparent, or clipped away to nothing, cannot be read and is left out.
    if (!label || !label->enabled() || widget.opacity * label->color.a <= 0 || widget.visibleBounds().empty())
      continue;
    if (std::string text = label->text(); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace sb
