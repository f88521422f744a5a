// What a rect shows. An object may carry one image and one label; the label is drawn over the image.
#pragma once

#include "platform/ui/rect.h"

namespace sb {

// The name of a picture, with the id that the renderer finds it by.
class IconName {
 public:
  IconName() = default;
  IconName(const char* name) : IconName(std::string_view(name)) {}
  IconName(const std::string& name) : IconName(std::string_view(name)) {}
  IconName(std::string_view name) : name_(name), id_(name_) {}
  IconName& operator=(const char* name) { return *this = std::string_view(name); }
  IconName& operator=(const std::string& name) { return *this = std::string_view(name); }
  IconName& operator=(std::string_view name) {
    if (name != name_) *this = IconName(name);
    return *this;
  }
  IconName& operator=(std::string&& name) {
    if (name == name_) return *this;
    name_ = std::move(name);
    id_ = Symbol(std::string_view(name_));
    return *this;
  }

  const std::string& name() const { return name_; }
  operator const std::string&() const { return name_; }
  Symbol id() const { return id_; }
  bool empty() const { return name_.empty(); }
  bool operator==(const IconName& other) const { return id_ == other.id_; }

 private:
  std::string name_;
  Symbol id_;
};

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
  IconName icon;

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

  Label();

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
  // Shows the term's translation, following the language and the term's parameters from then on. It is
  // translated again when the language changes, and a translation with parameters is filled in at each look.
  void SetTerm(std::string term);
  // Shows whatever `source` returns each time the label is looked at.
  void SetSource(std::function<std::string()> source);

  const std::string& text() const;
  // Of the text that text() last returned: it changes whenever the text does, and no two labels share one,
  // so that whoever draws the label can keep what it made of the text.
  uint64_t revision() const { return revision_; }

 private:
  void Show(std::string text) const;

  std::string term_;
  std::function<std::string()> source_;
  mutable std::string text_;
  // The term's translation with its markers, in the language of the text service's revision `translatedIn_`.
  mutable std::string translation_;
  mutable uint64_t translatedIn_ = 0;
  mutable bool fillsIn_ = false;
  mutable uint64_t revision_;
};

// Tweens the alpha of an image or a label from what it is when the routine starts.
template <class Graphic>
Routine Fade(Graphic& graphic, float alpha, TweenTiming timing) {
  return Tween(timing, [target = Ref(graphic), from = graphic.color.a, alpha](float t) {
    if (target) target->color.a = Lerp(from, alpha, t);
  });
}

}  // namespace sb
