/*
 * Keeps shots ready on mounts and lets them go, and lays the marked thorns and the thrown bomb.
 * The clips set the order: the cactus must mark its paths before it sends thorns, since the second
 * step reads what the first stored.
 */
#include "game/enemies/kinds/shooters.h"

#include "game/enemies/attacks/shots.h"
#include "game/enemies/attacks/telegraphs.h"

namespace sb {

void ShotHolder::Load(const Mount& mount) {
  // A mount that still holds its shot is passed over, so loading can be repeated without doubling
  // shots.
  if (mount.respawn->children().empty())
    Lay(mount.shot, enemy->Damage, Vec3(0)).object().SetParent(mount.respawn, false);
}

void ShotHolder::SummonProjectile() {
  for (const Mount& mount : mounts) Load(mount);
}

void ShotHolder::LaunchProjectile() {
  // Fills empty mounts first, so that the launch below finds a shot on each.
  SummonProjectile();
  for (const Mount& mount : mounts) mount.respawn->GetInChildren<HeldShot>()->LaunchProjectile();
}

void Cactus::SummonTargetArea() {
  rightPos = rightTargetAreaPos->position();
  leftPos = leftTargetAreaPos->position();
  // Positions and yaw are kept so the thorns follow the marked paths even if the cactus has turned
  // since.
  markedYaw_ = object().yaw();
  for (const Vec3 from : {rightPos, leftPos}) LayPathMarker(from, markedYaw_);
}

void Cactus::SummonThorn() {
  for (const Vec3 from : {rightPos, leftPos}) {
    Lay<ThornProjectile>(Kind::ThornProjectile, enemy->Damage, AtHeight(from, 0.5f), Yaw(markedYaw_))
        .launched = true;
  }
}

void Phantom::SummonBomb_TargetArea() {
  Lay(Kind::Bomb_TargetArea, 0, AtHeight(object().position(), 0.2f) + kRight * 0.33f, object().rotation());
}

void Phantom::SummonBomb() {
  // The bomb in the hand vanishes as the flying one appears at its place.
  BombObj->SetActive(false);
  Lay<Bomb>(Kind::Bomb, enemy->Damage, AtHeight(BombObj->position(), 0.5f), object().rotation()).launched =
      true;
}

}  // namespace sb
