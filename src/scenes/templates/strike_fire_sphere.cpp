/*
 * Builds the whole cast as templates nested inside each other. `BuildCast` makes two spawners: one
 * sends up small spheres that are pure show, the other hangs overhead and drops the fire spheres.
 * A falling sphere carries the blast as the object for its hit, and the blast holds the one
 * collider built here, against the enemy layer. The mark on the ground and the blast share
 * `kBlastRadius`, so the warning and the danger stay the same size.
 */
#include "game/run/spells/strike_fire_sphere.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kFire = Hex(0xEC5B00), kFlame = Hex(0xFFB03A), kEmber = Hex(0xFF3D1F);
constexpr float kSphereRadius = 0.45f;
// In the blast's own units; the caster's size scales it.
constexpr float kBlastRadius = 1.6f;
// Where the falling spheres hang before they plunge.
constexpr float kDropHeight = 6.5f;
constexpr float kRiseSeconds = 1.1f;

// Moves and shrinks the aura alone; the object stays where it was spawned, and its flames with it.
void Rise(Object& sphere, float seconds) {
  const float t = seconds / kRiseSeconds;
  sphere.Need<Aura>().offset.y = 2.8f * Eased(Ease::Out, t);
  // Full size until t = 0.6, where 2.5 * (1 - 0.6) = 1, then a straight shrink: half at t = 0.8
  // and nothing at the end.
  sphere.Need<Aura>().size = Vec3(kSphereRadius * 1.6f * std::clamp(2.5f * (1 - t), 0.f, 1.f));
}

void BuildRisingSphere(Object& sphere) {
  // `Rise` divides by the same constant that is the state's length, so t ends at 1. It needs an
  // aura on the object.
  static const AnimatorGraph graph{{{"Rise", Motion::Still, kRiseSeconds, false, {}, Rise}}};
  sphere.Add<Aura>(Aura::Form::Ball, kFlame, Vec3(kSphereRadius * 1.6f));
  sphere.Add<Animator>(graph);
  sphere.Add<Particles>(std::vector{fx::Lasting(fx::Flames(kFire, 0.35f), 0.5f)});
}

// The scorch that it leaves fades within two seconds.
void Scorch(Object& blast, float seconds) { blast.Need<Decal>().color.a = Lerp(0.55f, 0, seconds / 2); }

void BuildBlast(Object& blast) {
  // The length of 2 must match the divisor in `Scorch`, or the glow would stop short of clear or
  // finish early.
  static const AnimatorGraph graph{{{"Scorch", Motion::Still, 2, false, {}, Scorch}}};
  StrikeSphereBlast& rule = blast.Add<StrikeSphereBlast>();
  Collider& sphere = blast.Add<Collider>(Collider::Circle(kBlastRadius), layer::kSpell, layer::kEnemy);
  // Starts switched off, so the blast's mere presence hits nothing; the rule is given the collider
  // to work with.
  sphere.SetEnabled(false);
  rule.sphere = sphere;
  std::vector<Emitter> boom = fx::Explosion(kFire, kBlastRadius);
  boom.push_back(fx::Lasting(fx::Flames(kFlame, kBlastRadius * 0.5f), 0.6f));
  blast.Add<Particles>(std::move(boom));
  // The alpha given here doesn't last: `Scorch` sets it from the state's time, starting at 0.55.
  blast.Add<Decal>(Decal::Form::Glow, Hex(0x7A2E10), Vec2(kBlastRadius * 2));
  blast.Add<Animator>(graph);
}

void BuildFallingSphere(Object& sphere) {
  // Takes the blast as a name and a builder, so no blast exists while the sphere is still falling.
  sphere.Add<ObjectMoveDestroy>().m_hitObject = {"StrikeSphereBlast", BuildBlast};
  sphere.Add<Aura>(Aura::Form::Ball, kFire, Vec3(kSphereRadius * 2.4f));
  sphere.Add<Particles>(std::vector{fx::Trail(kFlame, kSphereRadius), fx::Sparks(kEmber, 0.5f)});
}

// Tells where a sphere will land, and as wide as its blast.
void BuildMark(Object& mark) {
  mark.Add<FrostArea>();
  mark.Add<Decal>(Decal::Form::Ring, kFlame.WithAlpha(0.9f), Vec2(kBlastRadius * 2));
  mark.Add<Decal>(Decal::Form::Glow, kFire.WithAlpha(0.5f), Vec2(kBlastRadius * 2));
}

void BuildCast(Object& cast) {
  cast.Add<UpDownSphere_scripts>();

  UpRisingSphere_Scripts& rising = cast.AddChild("UpRisingSphere").Add<UpRisingSphere_Scripts>();
  rising.m_makeObjs = {{"RisingSphere", BuildRisingSphere}};
  rising.m_makeCount = 8;
  rising.m_makeDelay = 0.06f;
  rising.m_randomPos = {0.9f, 0.2f, 0.9f};
  rising.m_randomScale = Vec3(0.3f);

  Object& falling = cast.AddChild("DowningSphere");
  falling.localPosition = kUp * kDropHeight;
  // They plunge along their forward axis.
  falling.localRotation = Euler(90, 0, 0);
  // Sets no count, unlike the rising spheres with their 8, so the number of drops is left to the
  // component and whoever drives it.
  DowningSphere_Scripts& drops = falling.Add<DowningSphere_Scripts>();
  drops.m_makeObjs = {{"FireSphere", BuildFallingSphere}};
  drops.area = {"FireSphere_Area", BuildMark};
  drops.m_startDelay = 0.3f;
  drops.m_makeDelay = 0.22f;
  drops.m_randomPos = {0.6f, 0.4f, 0.6f};
}

}  // namespace

Template StrikeFireSphereCast() { return {"UpDownobj", BuildCast}; }

}  // namespace sb
