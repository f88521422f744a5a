/*
 * Raises a spike at the marker the target enemy carries, together with a spray of rubble, and
 * holds a separate rolling projectile that looks for its own target. The caster reports its launch
 * within the cast, so the shared cycle starts the cool-down again in the same frame. Spike and
 * spray then live by their own clocks, with the spike's collider changing from a trigger that
 * hurts to a solid body.
 */
#include "game/run/spells/earth_spike.h"

#include "game/core/camera_shake.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/pools/pool.h"
#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/spells/spell_hit.h"
#include "platform/physics/collider.h"
#include "platform/visual/particles.h"

namespace sb {
namespace {

// It rises out of the ground, so it starts below it.
constexpr float kBuried = -1.5f;
// The first of these is measured on the particle effect's clock, the other two on the time each
// object counts for itself.
constexpr float kSharpSeconds = 0.12f, kSpikeSeconds = 3, kSpraySeconds = 2;
constexpr float kShotHeight = 0.5f, kShotLongestFlight = 5, kShotFarthest = 30;

// Finding no player or no caster is allowed here, since the projectile calls this whenever it is
// disabled, whatever the cause.
void ReportLaunch() {
  if (Object* player = FindWithTag("Player")) {
    if (auto* caster = player->Get<Cast_EarthSpike>()) caster->isMagic_Launched = true;
  }
}

}  // namespace

void Cast_EarthSpike::OnCreate() {
  const Data& data = Database::data;
  Magic_CoolTime = data.EarthSpike_cooltime;
  damage = data.EarthSpike_damage;
  size = data.EarthSpike_size;
}

void Cast_EarthSpike::Cast_Magic() {
  // This stands before the early return below, so a target without a marker still costs the full
  // cool-down instead of being tried again in every frame.
  isMagic_Launched = true;
  const Object* target = aim().existTarget ? aim().Targetobj.get() : nullptr;
  const EnemyAI* enemy = target ? target->Get<EnemyAI>() : nullptr;
  if (!enemy || !enemy->FrontTarget) return;

  const Vec3 marker = enemy->FrontTarget->position();
  // The marker gives only the place on the ground; the height is replaced, by -1.5 for the spike
  // and by 0 for the spray.
  EarthSpike& spike = Take<EarthSpike>(Kind::EarthSpike_Body, AtHeight(marker, kBuried));
  spike.object().localScale = Vec3(size);
  spike.damage = damage;
  Object& spray = Take(Kind::EarthSpike_RockSpray);
  spray.SetPosition(AtHeight(marker, 0));
  spray.localScale = Vec3(size);
}

void EarthSpike::OnEnable() {
  curTime = 0;
  // The last use left the capsule solid, and a solid capsule deals no damage, so it must become a
  // trigger again before it can hurt.
  capsule->isTrigger = true;
  ShakeView(CameraShake::eDirection::LeftRight, 0.3f, 0.3f);
  Sounds().EarthSpikeSound->Play();
}

void EarthSpike::OnUpdate() {
  if (object().Need<Particles>().time() >= kSharpSeconds) capsule->isTrigger = false;
  if ((curTime += Time::delta) >= kSpikeSeconds) ReturnToPool(object());
}

void EarthSpike::OnContactBegin(Object& other) {
  // The trigger test ends the damage once the spike is solid: whoever walks into it after that is
  // blocked, not hurt.
  if (EnemyAI* enemy = AsEnemy(other); enemy && capsule->isTrigger) HitEnemyWith(damage, *enemy);
}

void RockSpray::OnUpdate() {
  if ((curTime += Time::delta) > kSpraySeconds) ReturnToPool(object());
}

void EarthSpike_Projectile::OnEnable() { Aim(); }

void EarthSpike_Projectile::OnDisable() {
  existTime = 0;
  ReportLaunch();
}

void EarthSpike_Projectile::Aim() {
  object().SetPosition(AtHeight(ThePlayer().position(), kShotHeight));
  const EnemyAI* nearest = NearestLivingEnemy(object().position());
  const bool inRange =
      nearest && Distance(nearest->object().position(), object().position()) <= SearchingTarget::Range;
  Target = inRange ? &nearest->object() : nullptr;
  // The height is taken out, so the stone rolls level. With nobody in range the old direction is
  // kept and Target is null.
  if (inRange) dir = AtHeight(nearest->object().position() - object().position(), 0);
}

void EarthSpike_Projectile::OnUpdate() {
  if (ThePlayer<SearchingTarget>().existTarget) {
    object().Move(Normalized(dir) * speed * Time::delta);
  } else {
    // With no target the stone is set back at the player in every frame, and so stays with her
    // until there is something to roll at.
    Aim();
  }
  const bool lost = Distance(object().position(), ThePlayer().position()) > kShotFarthest;
  if (lost || existTime > kShotLongestFlight) ReturnToPool(object());
}

void EarthSpike_Projectile::OnContactBegin(Object& other) {
  if (!AsEnemy(other)) return;
  ReportLaunch();
  // Returning disables the stone, which reports the launch once more; the report only sets a flag,
  // so the repeat changes nothing.
  ReturnToPool(object());
}

}  // namespace sb
