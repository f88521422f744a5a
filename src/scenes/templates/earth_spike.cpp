/*
 * Registers the three pooled objects of the earth spike: the standing body, the spray of rock and
 * the flying shot. The body's own object stays buried where it is placed, while its collider and
 * particles sit kRise higher, at the ground, and an animator moves only the child that carries the
 * model.
 */
#include "game/run/spells/earth_spike.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kMoss = Hex(0x8FD94F), kEarth = Hex(0xA88C70), kDust = Hex(0xE8D2A6);
constexpr float kSpikeRadius = 0.6f;
// From where the spike lies buried up to the ground.
constexpr float kRise = 1.5f;
constexpr float kEruptSeconds = 0.1f, kSinkFrom = 2.6f, kSpikeSeconds = 3;

// The spike's own object lies buried; its model bursts up to stand on the ground and sinks back at the end.
void Erupt(Object& spike, float seconds) {
  // A child's local position is multiplied by its parent's scale, so the rise is divided by it
  // first: under a parent scaled to 2 the model goes up 0.75 locally, which is 1.5 outside.
  const float standing = kRise / spike.parent()->localScale.y;
  const float up =
      std::min(seconds / kEruptSeconds, 1.f) - (seconds - kSinkFrom) / (kSpikeSeconds - kSinkFrom);
  spike.localPosition.y = standing * std::clamp(up, 0.f, 1.f);
}

void BuildSpike(Object& spike) {
  static const AnimatorGraph graph{{{"Erupt", Motion::Still, kSpikeSeconds, false, {}, Erupt}}};
  spike.SetTag("EarthSpike");
  EarthSpike& rule = spike.Add<EarthSpike>();
  // On the obstacle layer as well as the spell layer, because the zones made by AddHurtZone look
  // for obstacles; without it enemy attacks would not meet the spike.
  Collider& capsule = spike.Add<Collider>(Collider::Capsule(kSpikeRadius, kSpikeRadius * 2),
                                          layer::kSpell | layer::kObstacle, layer::kEnemy);
  capsule.center = kUp * kRise;
  rule.capsule = capsule;
  spike.Add<Particles>(std::vector{fx::Moved(fx::Shockwave(kMoss, kSpikeRadius * 1.2f), kUp * kRise),
                                   fx::Moved(fx::Burst(kMoss, kSpikeRadius), kUp * (kRise + 0.4f))});

  // The animator sits on this child rather than on the spike, so its track leaves the capsule and
  // the rule where they are.
  Object& model = spike.AddChild("Spike");
  model.Add<Animator>(graph);
  model.Add<Model>("EarthSpike").size = 1.3f;
}

void BuildRockSpray(Object& spray) {
  spray.Add<RockSpray>();
  spray.Add<Decal>(Decal::Form::Crack, Hex(0xB89A70).WithAlpha(0.55f), Vec2(kSpikeRadius * 2.6f));
  spray.Add<Particles>(std::vector{fx::Debris(kEarth, 1.1f), fx::Debris(kMoss, 0.8f),
                                   fx::Delayed(fx::Puff(kDust, 0.9f), 0.05f)});
}

void BuildProjectile(Object& shot) {
  shot.Add<EarthSpike_Projectile>();
  shot.Add<Collider>(Collider::Circle(0.3f), layer::kSpell, layer::kEnemy);
  shot.Add<Model>("Rock").size = 0.6f;
  shot.Add<Particles>(std::vector{fx::Trail(kMoss, 0.25f)});
}

}  // namespace

void DefineEarthSpike(PoolTemplates& templates) {
  templates.Define(Kind::EarthSpike_Body, BuildSpike);
  templates.Define(Kind::EarthSpike_RockSpray, BuildRockSpray);
  templates.Define(Kind::EarthSpike_Projectile, BuildProjectile);
}

}  // namespace sb
