/*
 * Builds the orbiting sphere and its explosion. The holder carries the tag and the OrbitSphere
 * rule, while its child carries the collider, the hit rule and the look. OrbitSphere is handed
 * both the child and the collider, so it can reach them directly.
 */
#include "game/run/spells/orbit_sphere.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kOrbit = Hex(0x00A8FF), kOrbitLight = Hex(0x9BE3FF);
// In the units of the hit sphere, which the caster shrinks to a quarter.
constexpr float kSphereRadius = 1.4f;

void BuildSphere(Object& holder) {
  holder.SetTag("Orbit");
  OrbitSphere& orbit = holder.Add<OrbitSphere>();
  Object& sphere = holder.AddChild("Sphere");
  // Shrinks the child and not the holder: a radius of 1.4 comes out as 0.35 in the holder's units.
  sphere.localScale = Vec3(0.25f);
  sphere.Add<OrbitSphereCol>();
  orbit.Sphere = sphere;
  orbit.capsule =
      sphere.Add<Collider>(Collider::Capsule(kSphereRadius, kSphereRadius * 2), layer::kSpell, layer::kEnemy);
  sphere.Add<Aura>(Aura::Form::Ball, kOrbit, Vec3(kSphereRadius * 2));
  sphere.Add<Particles>(
      std::vector{fx::Trail(kOrbitLight, kSphereRadius * 0.7f), fx::Glint(kWhite, kSphereRadius)});
}

void BuildExplosion(Object& explosion) {
  explosion.Add<OrbitSphere_Explosion>();
  // Kept in a local list so that the shockwave can join the impact's own emitters before they are
  // handed over.
  std::vector<Emitter> burst = fx::Impact(kOrbit, 0.6f);
  burst.push_back(fx::Shockwave(kOrbitLight, 0.6f));
  explosion.Add<Particles>(std::move(burst));
}

}  // namespace

void DefineOrbitSphere(PoolTemplates& templates) {
  templates.Define(Kind::OrbitSphere, BuildSphere);
  templates.Define(Kind::OrbitSphereExplosion, BuildExplosion);
}

}  // namespace sb
