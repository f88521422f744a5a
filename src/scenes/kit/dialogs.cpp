/*
 * Builds dialogs on a dimmed canvas, the handlers that switch them, and the notice strip. Overlay
 * and Popup both start from Dimmer, which leaves the root inactive, and give the window a PopIn,
 * so switching the root on is enough to make the window spring up. What is put in the body is
 * shown and hidden along with the root.
 */
#include "scenes/kit/dialogs.h"

#include "game/core/effect_sounds.h"
#include "scenes/kit/motion.h"

namespace sb::kit {
namespace {

Object& Dimmer(std::string name, int order) {
  Object& root = Screen(std::move(name), order);
  root.Add<Image>(Image::Form::Panel, kInk.WithAlpha(0.8f)).blocksTouch = true;
  root.SetActive(false);
  return root;
}

Handler Switches(Object& object, bool on) {
  // The name is put together now, so an object should have its final name before its handler is
  // made.
  return {(on ? "Open" : "Close") + object.name, [target = Ref(object), on] {
            Sounds().PlayButtonSound();
            target->SetActive(on);
          }};
}

// The strip is there while its label is, and holds its strength for longer so that the words stay legible.
class BehindLabel final : public Component {
 public:
  explicit BehindLabel(Label& label) : label_(label) {}

 private:
  void OnLateUpdate() override {
    // Doubling the alpha keeps the strip at 0.92 until the label falls below 0.46; at 0.3 the
    // strip is at 0.6. With the label switched off it is clear.
    object().Need<Image>().color.a = label_->live() ? std::min(0.92f, label_->color.a * 2) : 0;
  }

  Ref<Label> label_;
};

}  // namespace

Dialog Overlay(std::string name, int order) {
  Object& root = Dimmer(std::move(name), order);
  Object& window = Group(root, "Window");
  window.Add<PopIn>();
  return {root, window, Group(window, "Body", Fill(56))};
}

Dialog Popup(std::string name, std::string titleTerm, Vec2 size, int order) {
  Object& root = Dimmer(std::move(name), order);
  Object& window = Plate(root, Centered(size), kPanel, 52).object();
  window.Need<Image>().borderColor = kRaised;
  window.Add<PopIn>();
  Term(window, Top(28, 108, 150), std::move(titleTerm), kTitle);
  return {root, window, Group(window, "Body", Fill(36, 160, 36, 36))};
}

Handler WithSound(Handler handler) {
  return {handler.name, [call = std::move(handler.call)] {
            Sounds().PlayButtonSound();
            call();
          }};
}

Handler Opens(Object& object) { return Switches(object, true); }
Handler Closes(Object& object) { return Switches(object, false); }

Fadeout_Text& Notice(std::string name, std::string term) {
  Object& strip =
      Panel(Screen("Notice", order::kNotice), Centered({1000, 170}, {0, -330}), kInk.WithAlpha(0), 48)
          .object();
  Label& label = Words(strip, Fill(36, 12, 36, 12), "", kOnField.Sized(46));
  if (!term.empty()) label.SetTerm(std::move(term));
  strip.Add<BehindLabel>(label);
  label.object().name = std::move(name);
  // Only the label is switched off. The strip stays active, or BehindLabel could not follow the
  // label when it comes back.
  label.object().SetActive(false);
  return label.object().Add<Fadeout_Text>();
}

}  // namespace sb::kit
