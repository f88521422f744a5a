// What a rect shows. An object may carry one image and one label; the label is drawn over the image.
#pragma once

#include "platform/ui/rect.h"

namespace sb {

class Image final : public Component {
 public:
  enum class Form {
    Panel,     // a rounded rectangle
    Icon,      // the picture `icon`, as large as fits without stretching, multiplied by `color`
    Glow,      // an ellipse of light that fades to its edge
    Vignette,  // clear in the middle, `color` at the edges
  };
  enum class FillMode { Rightwards, Upwards, Clockwise };

  explicit Image(Form imageForm = Form::Panel, Color imageColor = kWhite)
      : form(imageForm), color(imageColor) {}

  Form form;
  // Its alpha applies to the whole image, border included.
  Color color;
  // The name of a file in assets/icons without its ending, or "model:" and a model's name for its portrait.
  std::string icon;

  // Panels only. The radius is cut down to half the shorter side, so a large one makes a pill or a disc.
  float radius = 0;
  std::optional<Color> bottomColor;
  float border = 0;
  Color borderColor = kBlack;

  // The share that is shown.
  float fill = 1;
  FillMode fillMode = FillMode::Rightwards;

  // Keeps touches from whatever lies behind.
  bool blocksTouch = false;
};

// Text that wraps and shrinks to fit its box, and understands <color=#RRGGBB>...</color>.
class Label final : public Component {
 public:
  enum class Align { Start, Center, End };

  float size = 40;
  // Its alpha applies to the outline and to tagged colours too.
  Color color = kWhite;
  bool outline = false;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  // Off keeps the text on one line.
  bool wrap = true;
  // Chooses the face for Chinese, Japanese and Korean glyphs; empty means the current language.
  std::string language;

  // Shows these very characters.
  void SetText(std::string text);
  // Shows the term's translation, following the language and the term's parameters from then on.
  void SetTerm(std::string term);
  // Shows whatever `source` returns each time the label is looked at.
  void SetSource(std::function<std::string()> source) { source_ = std::move(source); }

  std::string text() const { return source_ ? source_() : text_; }

 private:
  std::string text_;
  std::function<std::string()> source_;
};

// Tweens the alpha of an image or a label from what it is when the routine starts.
template <class Graphic>
Routine Fade(Graphic& graphic, float alpha, TweenTiming timing) {
  return Tween(timing, [target = Ref(graphic), from = graphic.color.a, alpha](float t) {
    if (target) target->color.a = Lerp(from, alpha, t);
  });
}

}  // namespace sb
