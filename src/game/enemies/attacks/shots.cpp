/*
 * Moves launched shots along their facing and spends them on contact or when their time is up. The
 * two launchers detach a held shot from its shooter, level its flight, set `launched` and lay a
 * path marker along the same yaw.
 */
#include "game/enemies/attacks/shots.h"

#include "game/enemies/attacks/telegraphs.h"

namespace sb {

void StraightShot::OnUpdate() {
  if (!launched) return;
  object().Move(object().forward() * speed_ * Time::delta);
  // The clock runs only in flight, so a shot of speed 12 covers about 48 units before it is
  // pooled.
  if ((curTime += Time::delta) >= 4) ReturnToPool(object());
}

// Pooled shots are used again: without this the next one would fly before its launch, with its
// time partly spent.
void StraightShot::OnDisable() {
  launched = false;
  curTime = 0;
}

void StraightShot::OnContactBegin(Object& other) {
  const bool spike = other.HasTag("EarthSpike");
  if (!spike && !other.HasTag("Player")) return;
  if (spike || CanBeHit(other)) Burst();
  HitPlayer(other, Damage);
  ReturnToPool(object());
}

void Scorpion_Projectile::LaunchProjectile() {
  launched = true;
  object().SetParent(nullptr);
  const float yaw = object().yaw();
  object().SetRotation(Euler(0.5f, yaw, 0));
  LayPathMarker(object().position(), yaw);
}

void SeedShot::LaunchProjectile() {
  LaunchFromRoot(1);
  object().localScale = {2, 2, 3};
}

void SeedShot::LaunchFromRoot(float markerScale) {
  launched = true;
  // Position and yaw are read before `SetParent(nullptr)`, since once detached the seed is its own
  // root.
  const Vec3 from = AtHeight(object().root().position(), 0.5f);
  const float yaw = object().root().yaw();
  object().SetParent(nullptr);
  object().SetPosition(from);
  object().SetRotation(Yaw(yaw));
  LayPathMarker(from, yaw, markerScale);
}

void BombExplosion::OnEnable() {
  After(Seconds(3), [this] { ReturnToPool(object()); });
}

}  // namespace sb
