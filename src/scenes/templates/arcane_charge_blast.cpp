/*
 * Defines two pooled objects, a charge that marks the ground while it gathers and the blast that
 * follows. The charge has no collider and only shows where the blow will land; the blast carries
 * the collider that reaches enemies. Their sizes are tied through shared constants, so that the
 * mark and the blow agree.
 */
#include "game/run/spells/arcane_charge_blast.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kArcane = Hex(0xEA40FF), kArcaneLight = Hex(0xFFB8FF);
// In the blast's own units; it is made 1.2 times as large as the charge.
constexpr float kBlastRadius = 2.2f, kGrowth = 1.2f;
// Both hang at her chest height, while their marks lie on the ground.
constexpr float kGround = -1.5f;

void BuildCharge(Object& charge) {
  charge.Add<ArcaneCharge>();
  // The blast's diameter once it has grown: 2.2 * 1.2 * 2 = 5.28.
  charge.Add<Decal>(Decal::Form::Rune, kArcane.WithAlpha(0.75f), Vec2(kBlastRadius * kGrowth * 2));
  charge.Add<Particles>(std::vector{fx::Charge(kArcane, 1.4f),
                                    fx::Moved(fx::Motes(kArcaneLight, 1.6f), kUp * kGround),
                                    fx::Delayed(fx::Flash(kArcaneLight, 0.6f), 1.3f)});
  charge.Add<Aura>(Aura::Form::Ball, kArcane, Vec3(0.7f));
}

void BuildBlast(Object& blast) {
  // Static, so that one graph serves every blast. The sphere shows from 0.15 to 0.45 seconds of
  // the clip, and "Sphere" has to match the name of the child below.
  static const AnimatorGraph graph{{Shows({"Burst", Motion::Still, 2.1f}, {{"Sphere", 0.15f, 0.45f}})}};
  ArcaneBlast& rule = blast.Add<ArcaneBlast>();
  Collider& range = blast.Add<Collider>(Collider::Circle(kBlastRadius), layer::kSpell, layer::kEnemy);
  rule.range = range;
  blast.Add<Animator>(graph);
  // These start at 0.12 and 0.14 seconds, just ahead of the sphere.
  blast.Add<Particles>(
      std::vector{fx::Delayed(fx::Moved(fx::Shockwave(kArcane, kBlastRadius), kUp * kGround), 0.12f),
                  fx::Delayed(fx::Burst(kArcaneLight, kBlastRadius * 0.8f), 0.12f),
                  fx::Delayed(fx::Sparks(kArcane, kBlastRadius * 0.7f), 0.14f)});
  Object& sphere = AddHidden(blast, "Sphere");
  sphere.Add<Aura>(Aura::Form::Bubble, kArcane, Vec3(kBlastRadius * 2));
  sphere.Add<Decal>(Decal::Form::Glow, kArcane.WithAlpha(0.7f), Vec2(kBlastRadius * 2));
}

}  // namespace

void DefineArcaneChargeBlast(PoolTemplates& templates) {
  templates.Define(Kind::ArcaneCharge, BuildCharge);
  templates.Define(Kind::ArcaneBlast, BuildBlast);
}

}  // namespace sb
