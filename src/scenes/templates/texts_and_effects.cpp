#include "game/core/floating_text.h"
#include "game/run/followers.h"
#include "platform/visual/model.h"
#include "platform/visual/particles.h"
#include "platform/world/random.h"
#include "scenes/kit/widgets.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr float kTextSeconds = 0.6f;

// Pops up, drifts from `from` to `to` canvas units above its place, and fades.
AnimatorGraph Rising(float from, float to) {
  const auto track = [from, to](Object& text, float seconds) {
    const float t = seconds / kTextSeconds;
    text.Need<Canvas>().offset.y = -Lerp(from, to, Eased(Ease::Out, t));
    text.Need<Rect>().opacity = std::min(1.f, (1 - t) * 4);
    text.localScale = Vec3(Lerp(1.35f, 1, t * 5));
  };
  return {{{"Rise", Motion::Still, kTextSeconds, false, {}, track}}};
}

template <class Text>
void BuildText(Object& object, const AnimatorGraph& graph) {
  object.Add<Rect>(Centered({700, 80}));
  object.Add<Canvas>(kit::order::kInWorld).inWorld = true;
  object.Add<Animator>(graph);
  Label& label = object.Add<Label>();
  label.outline = true;
  label.wrap = false;
  Text& text = object.Add<Text>();
  text.label = label;
  text.SetFontSize(28);
}

// In a big crowd the numbers would pile up into one cloud. Each new one starts a little to the side, and the
// more are already up, the smaller and fainter an ordinary hit is, so that a few numbers read and crits stand
// out.
class DamageCrowd final : public Component {
 public:
  explicit DamageCrowd(bool critical) : critical_(critical) {}

 private:
  static constexpr float kSpread = 80, kCalm = 8, kFaintest = 0.3f;

  void OnCreate() override {
    canvas_ = object().Need<Canvas>();
    rect_ = object().Need<Rect>();
  }
  void OnEnable() override {
    side_ = Looks().Float(-kSpread, kSpread);
    weight_ = critical_ ? 1 : std::clamp(kCalm / static_cast<float>(++shown_), kFaintest, 1.f);
  }
  void OnDisable() override {
    if (!critical_) --shown_;
  }
  void OnLateUpdate() override {
    canvas_->offset.x = side_;
    rect_->opacity *= weight_;
    object().localScale *= Lerp(0.7f, 1, weight_);
  }

  static inline int shown_ = 0;
  bool critical_;
  Ref<Canvas> canvas_;
  Ref<Rect> rect_;
  float side_ = 0, weight_ = 1;
};

void BuildDamageText(Object& object, bool critical) {
  static const AnimatorGraph graph = Rising(190, 270);
  BuildText<DamageText>(object, graph);
  object.Add<DamageCrowd>(critical);
}

// Pickups come in handfuls, so each new text pushes the older ones up a line. The sparkle takes the text's
// colour.
class PickupFeed final : public Component {
  static constexpr float kLine = 48, kLinesShown = 5, kLinesPerSecond = 30;

  void OnEnable() override {
    number_ = ++latest_;
    line_ = 0;
  }

  void OnLateUpdate() override {
    line_ = MoveTowards(line_, static_cast<float>(latest_ - number_), kLinesPerSecond * Time::delta);
    object().Need<Canvas>().offset.y -= line_ * kLine;
    object().Need<Rect>().opacity *= std::clamp(kLinesShown - line_, 0.f, 1.f);
    for (Emitter& emitter : object().Need<Particles>().emitters) emitter.color = object().Need<Label>().color;
  }

  static inline uint32_t latest_ = 0;
  uint32_t number_ = 0;
  float line_ = 0;
};

void BuildRootItemText(Object& object) {
  static const AnimatorGraph graph = Rising(130, 220);
  BuildText<RootItemText>(object, graph);
  object.Add<Particles>(std::vector<Emitter>{{.sprite = Emitter::Sprite::Star,
                                              .size = {0.45f, 0.1f},
                                              .count = 5,
                                              .life = 0.45f,
                                              .speed = {3, 4.5f},
                                              .drag = 3}});
  object.Add<PickupFeed>();
}

void BuildInvinEffect(Object& object) {
  object.Add<InvinEffect>().pos_y = 0.6f;
  for (const float side : {-0.75f, 0.75f})
    object.Add<Aura>(Aura::Form::Ball, kit::kCream, Vec3(0.3f), kRight * side);
  object.Add<Aura>(Aura::Form::Ring, kit::kCream.WithAlpha(0.5f), Vec3(1.6f));
}

}  // namespace

void DefineTextsAndEffects(PoolTemplates& templates) {
  templates.Define(Kind::DamageText, [](Object& object) { BuildDamageText(object, false); });
  templates.Define(Kind::CriticalDamageText, [](Object& object) { BuildDamageText(object, true); });
  templates.Define(Kind::RootItemText, BuildRootItemText);
  templates.Define(Kind::InvinEffect, BuildInvinEffect);
}

}  // namespace sb
