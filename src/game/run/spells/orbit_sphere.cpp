/*
 * Keeps a set of pooled spheres circling the player. The caster owns the shared state: a change of
 * settings makes it take the set back and deal a new one, and the spheres read its breathing
 * moveRadius each frame. On touching an enemy, the hitting child damages it, raises isExplosion on
 * its parent and switches itself off; the parent goes on circling and switches the child back on
 * once the forming time is up.
 */
#include "game/run/spells/orbit_sphere.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/pools/pool.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "game/run/spells/spell_hit.h"
#include "platform/physics/collider.h"

namespace sb {
namespace {

constexpr float kHeight = 1.2f;
constexpr float kWidest = 2.3f, kBreathOut = 1.01f, kBreathIn = 0.99f;
constexpr float kSphereScale = 0.25f;
constexpr float kExplosionSeconds = 5;

}  // namespace

void Cast_OrbitSphere::OnCreate() {
  const Data& data = Database::data;
  damage = data.OrbitSphere_damage;
  MaxSphere = data.OrbitSphere_maxsphere;
  radius = data.OrbitSphere_radius;
  speed = data.OrbitSphere_speed;
  MakeTime = data.OrbitSphere_MakeTime;
  sceneStart_ = Time::now;
}

void Cast_OrbitSphere::Cycle() {
  // Cast_Magic doesn't take back the old set, so Return_Magic has to run first. Casting also sets
  // isSummonMagic and clears isChangeValue, so the set is made once for each change.
  if (!AtHome() && (!isSummonMagic || isChangeValue)) {
    Return_Magic();
    Cast_Magic();
  }
  Breathe();
}

// By a step each frame, and only at the normal pace of time.
void Cast_OrbitSphere::Breathe() {
  // With a radius of 2 the orbit grows by 1% a frame until it passes 4.6, 84 steps later, then
  // shrinks by 1% a frame back to 2.
  if (moveRadius >= radius * kWidest) {
    moveOut = false;
  } else if (moveRadius <= radius) {
    moveOut = true;
  }
  if (Time::scale == 1) moveRadius *= moveOut ? kBreathOut : kBreathIn;
}

void Cast_OrbitSphere::Return_Magic() {
  for (Object* sphere : FindAllWithTag("Orbit")) ObjectPool_OrbitSphere::ReturnObject(*sphere);
}

void Cast_OrbitSphere::Cast_Magic() {
  Sounds().OrbitSphereSound_Make->Play();
  float phase = 0;
  for (int k = 1; k <= MaxSphere; ++k) {
    OrbitSphere& sphere = ObjectPool_OrbitSphere::Getobject().Need<OrbitSphere>();
    // Shares of a full turn: four spheres get 0.25, 0.5, 0.75 and 1, which spaces them evenly.
    sphere.OffsetDelay = phase += 1 / static_cast<float>(MaxSphere);
    sphere.Speed = speed;
    sphere.moveRadius = radius;
    sphere.MakeTime = MakeTime;
    sphere.object().localScale = Vec3(1);
    sphere.object().children().front()->localScale = Vec3(kSphereScale);
    sphere.Follow();
  }
  moveRadius = radius;
  isChangeValue = false;
  isSummonMagic = true;
}

void Cast_OrbitSphere::Withdraw() {
  Return_Magic();
  Caster::Withdraw();
}

void Cast_OrbitSphere::Resume() {
  Caster::Resume();
  Cast_Magic();
}

void OrbitSphere::OnEnable() {
  caster_ = ThePlayer<Cast_OrbitSphere>();
  Speed = caster_->speed;
}

void OrbitSphere::OnUpdate() {
  Speed = caster_->speed;
  Follow();
  if (!isExplosion) capsule->SetEnabled(!PlayerIsDead());
  moveRadius = caster_->moveRadius;
  if (isExplosion) Reform();
}

void OrbitSphere::Follow() {
  const Vec3 center = AtHeight(caster_->object().position(), kHeight);
  const float angle = caster_->Clock() * Speed + OffsetDelay * 2 * kPi;
  const Vec3 toPos = center + Vec3(std::cos(angle), 0, std::sin(angle)) * moveRadius;
  // An OffsetLerp of 10 is clamped to 1, which puts the sphere right on its orbit point; a value
  // below 1 would make it trail behind.
  object().Move((toPos - object().position()) * std::clamp(OffsetLerp, 0.f, 1.f));
  // Facing the way it goes round, so that its trail follows it.
  object().SetRotation(LookAlong(Vec3(-std::sin(angle), 0, std::cos(angle)) * (Speed < 0 ? -1.f : 1.f)));
}

void OrbitSphere::Reform() {
  curTime += Time::delta;
  // A MakeTime of 15 with a BaseAttackSpeed of 0.8 gives 12 seconds, so a smaller factor means a
  // shorter wait.
  if (curTime < MakeTime * caster_->object().Need<PlayerCtrl>().BaseAttackSpeed) return;
  Sphere->SetActive(true);
  curTime = 0;
  isExplosion = false;
  Sounds().OrbitSphereSound_Make->Play();
}

void OrbitSphereCol::OnContactBegin(Object& other) {
  EnemyAI* enemy = AsEnemy(other);
  if (!enemy) return;
  HitEnemyWith(ThePlayer<Cast_OrbitSphere>().damage, *enemy);
  Sounds().OrbitSphereSound_Damage->Play();
  object().parent()->Need<OrbitSphere>().isExplosion = true;
  Take(Kind::OrbitSphereExplosion).SetPosition(object().position());
  object().SetActive(false);
}

void OrbitSphere_Explosion::OnUpdate() {
  if ((curTime += Time::delta) > kExplosionSeconds) ReturnToPool(object());
}

}  // namespace sb
