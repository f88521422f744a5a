#include "game/core/floating_text.h"
#include "game/run/followers.h"
#include "platform/visual/model.h"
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

void BuildDamageText(Object& object) {
  static const AnimatorGraph graph = Rising(190, 270);
  BuildText<DamageText>(object, graph);
}

void BuildRootItemText(Object& object) {
  static const AnimatorGraph graph = Rising(150, 260);
  BuildText<RootItemText>(object, graph);
}

void BuildInvinEffect(Object& object) {
  object.Add<InvinEffect>().pos_y = 0.6f;
  for (const float side : {-0.75f, 0.75f}) object.Add<Aura>(Aura::Form::Ball, kit::kCream, Vec3(0.3f), kRight * side);
  object.Add<Aura>(Aura::Form::Ring, kit::kCream.WithAlpha(0.5f), Vec3(1.6f));
}

}  // namespace

void DefineTextsAndEffects(PoolTemplates& templates) {
  templates.Define(Kind::DamageText, BuildDamageText);
  templates.Define(Kind::CriticalDamageText, BuildDamageText);
  templates.Define(Kind::RootItemText, BuildRootItemText);
  templates.Define(Kind::InvinEffect, BuildInvinEffect);
}

}  // namespace sb
