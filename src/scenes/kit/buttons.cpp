/*
 * Builds the kit's controls out of groups, plates and icons. The button makers build on one
 * another: KeyCap draws the cap, BlankButton puts a Button on it, and the icon and text kinds add
 * content to the face and fill in the matching pointers of the Key. Close, ad and menu buttons
 * reuse those with a fixed look. PressOnBack adds a component that watches the back key each
 * frame, and the shared flag Input::backTaken lets one press reach one button only.
 */
#include "scenes/kit/buttons.h"

#include "platform/world/input.h"

namespace sb::kit {
namespace {

constexpr float kDepth = 12, kRadius = 32;

float HeightOf(const Object& object) { return RestingBox(object).size().y; }

TextStyle CaptionStyle(const Object& face) {
  // Captions take 42% of the face's height, within 38 to 72. A button 124 high has a face of 112
  // and a caption of about 47; one 96 high would get 35, so it is raised to 38.
  return kOnField.Sized(std::clamp(HeightOf(face) * 0.42f, 38.f, 72.f));
}

class BackKeyPress final : public Component {
  void OnUpdate() override {
    // One press closes one panel, not the one under it as well.
    if (!Input::backPressed || Input::backTaken) return;
    Button& button = object().Need<Button>();
    // Asks what control lies under the button's centre. If a panel in front covers it, the answer
    // is something else and the key does nothing here.
    const std::optional<Widget> widget = FindWidget(object());
    if (!widget || !button.interactable ||
        ControlAt(LayOutInterface(Canvases::OnScreen), widget->center) != &button) {
      return;
    }
    // Marked before the click, so that other buttons updated later in this frame see the press as
    // used.
    Input::backTaken = true;
    button.Click();
  }
};

}  // namespace

Object& KeyCap(Object& object, Color color) {
  // The darker plate starts 12 lower and the face ends 12 higher, so a rim of 12 shows under the
  // face. The order matters, as later children are drawn in front.
  Plate(object, Fill(0, kDepth, 0, 0), Lerp(color, kInk, 0.45f), kRadius);
  Object& face = Plate(object, Fill(0, 0, 0, kDepth), color, kRadius).object();
  Panel(face, {{0, 0}, {1, 0.45f}, {14, 12}, {-14, 0}}, kWhite.WithAlpha(0.22f), kRadius - 12);
  return face;
}

Key BlankButton(Object& parent, Place place, Color color, Handler handler) {
  Object& object = Group(parent, "Button", place);
  Object& face = KeyCap(object, color);
  Button& button = object.Add<Button>().Bind(std::move(handler));
  button.face = face;
  // The face sinks by 9 of the 12 units, so a rim of 3 still shows while it is pressed.
  button.sink = kDepth - 3;
  return {object, button, face};
}

Key TextButton(Object& parent, Place place, std::string term, Color color, Handler handler) {
  Key key = BlankButton(parent, place, color, std::move(handler));
  key.label = &Term(key.face, Fill(20, 6, 20, 6), std::move(term), CaptionStyle(key.face));
  return key;
}

Key IconButton(Object& parent, Place place, std::string icon, Color color, Handler handler) {
  Key key = BlankButton(parent, place, color, std::move(handler));
  key.icon = &Icon(key.face, {Vec2(0.14f), Vec2(0.86f)}, std::move(icon));
  return key;
}

Key IconTextButton(Object& parent, Place place, std::string icon, std::string term, Color color,
                   Handler handler) {
  Key key = BlankButton(parent, place, color, std::move(handler));
  // On a button 124 high the face is 112 and the icon about 74. The label then starts at side +
  // 26: the margin of 20, the icon, and a gap of 6.
  const float side = std::min(HeightOf(key.face) * 0.66f, 92.f);
  key.icon = &Icon(key.face, Pin(anchor::kLeft, {20, 0}, Vec2(side)), std::move(icon));
  key.label = &Words(key.face, Fill(side + 26, 6, 20, 6), "", CaptionStyle(key.face));
  // A price stays on one line, while a caption may wrap. This has to be read before the term is
  // moved away below.
  key.label->wrap = !term.empty();
  if (!term.empty()) key.label->SetTerm(std::move(term));
  return key;
}

Key AdButton(Object& parent, Place place, Handler handler, std::string term) {
  if (term.empty()) return IconButton(parent, place, "ad", kAd, std::move(handler));
  return IconTextButton(parent, place, "ad", std::move(term), kAd, std::move(handler));
}

Key CloseButton(Object& parent, Handler handler) {
  Key key =
      IconButton(parent, Pin(anchor::kTopRight, {-28, 28}, {108, 108}), "close", kDanger, std::move(handler));
  key.object.name = "Close";
  PressOnBack(key.button);
  return key;
}

Key MenuTile(Object& parent, Place place, std::string icon, std::string term, Handler handler) {
  Object& tile = Group(parent, "MenuTile", place);
  Key key =
      IconButton(tile, Pin(anchor::kTop, {0, 0}, {140, 146}), std::move(icon), kRaised, std::move(handler));
  // The Key describes the button inside the tile, not the tile itself. The caption hangs on the
  // tile, so it stays put when the face sinks.
  key.label =
      &Term(tile, Pin(anchor::kTop, {0, 146}, {196, 46}), std::move(term), kOnField.Sized(32).OneLine());
  return key;
}

Button& Tappable(Object& object, Handler handler) {
  Button& button = object.Add<Button>().Bind(std::move(handler));
  // The object is its own face, so the whole card sinks, without a rim.
  button.face = object;
  button.sink = 6;
  return button;
}

void PressOnBack(Button& button) { button.object().Add<BackKeyPress>(); }

Toggle& Checkbox(Object& parent, Place place, std::string name) {
  Object& box = Plate(parent, place, kInk, 26).object();
  // Plate outlines in kInk, which is also the fill here, so the border needs another colour to be
  // seen.
  box.Need<Image>().borderColor = kMuted;
  box.name = std::move(name);
  Toggle& toggle = box.Add<Toggle>();
  toggle.mark = Icon(box, {Vec2(0.14f), Vec2(0.86f)}, "check").object();
  return toggle;
}

Slider& DragSlider(Object& parent, Place place, std::string name, float min, float max, Color color) {
  Object& object = Group(parent, std::move(name), place);
  Object& track = Panel(object, {{0, 0.5f}, {1, 0.5f}, {0, -20}, {0, 20}}, kInk, kRound).object();
  Slider& slider = object.Add<Slider>();
  slider.min = min;
  slider.max = max;
  slider.fill = Panel(track, Fill(6), color, kRound);
  // A child of the control and not of the track, added last, so the handle stands over both track
  // and fill.
  slider.handle = Plate(object, Centered({72, 72}), kCream, kRound).object().Need<Rect>();
  return slider;
}

Joystick& OnScreenJoystick() {
  Object& screen = Screen("Joystick", order::kJoystick).SetTag("Joystick");
  Joystick& stick = screen.Add<Joystick>();
  // Shifted by half its size, the base has its centre exactly on the corner of the screen, so an
  // offset from there is where its centre goes.
  Image& base = Plate(screen, Pin(anchor::kTopLeft, {-150, -150}, {300, 300}), kInk.WithAlpha(0.3f), kRound);
  base.borderColor = kCream;
  Image& knob = Plate(base.object(), Centered({130, 130}), kCream.WithAlpha(0.92f), kRound);
  knob.bottomColor = Hex(0xD9C8B4).WithAlpha(0.92f);
  stick.base = base.object();
  stick.knob = knob.object();
  return stick;
}

}  // namespace sb::kit
