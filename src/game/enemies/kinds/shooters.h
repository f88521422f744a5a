// The kinds that shoot or throw. Their public methods are the events of their attack clips.
#pragma once

#include "game/enemies/kinds/attacker.h"

namespace sb {

// Holds a shot on each of its mounts from the start, and a new one after every launch.
class ShotHolder : public Attacker {
 public:
  struct Mount {
    Kind shot;
    Ref<Object> respawn;
  };
  std::vector<Mount> mounts;

  void SummonProjectile();
  void LaunchProjectile();
  void RepawnProjectile() { SummonProjectile(); }

 protected:
  using Attacker::Attacker;
  void Load(const Mount& mount);

 private:
  void OnStart() override { SummonProjectile(); }
};

struct Scorpion final : ShotHolder {
  Scorpion() : ShotHolder({.trigger = "Attack", .chance = 30, .careful = true}) {}
};

struct Bud final : ShotHolder {
  Bud() : ShotHolder({.trigger = "Attack2", .chance = 25, .period = 3, .careful = true}) {}
};

// The first mount is its right, the second its left.
struct Bloom final : ShotHolder {
  Bloom() : ShotHolder({.trigger = "Attack1", .chance = 25, .careful = true, .countsInDeath = false}) {}

  void SummonRightProjectile() { Load(mounts[0]); }
  void SummonLeftProjectile() { Load(mounts[1]); }
  void Attack(int roll) override { Begin(roll <= 10 ? Symbol("Attack1") : Symbol("Attack4")); }
};

// Marks two paths, then sends a thorn down each.
class Cactus final : public Attacker {
 public:
  Cactus() : Attacker({.trigger = "Attack", .chance = 40, .careful = true}) {}

  Ref<Object> rightTargetAreaPos, leftTargetAreaPos;

  void SummonTargetArea();
  void SummonThorn();

 private:
  Vec3 rightPos{0}, leftPos{0};
  float markedYaw_ = 0;
};

class Phantom final : public Attacker {
 public:
  Phantom() : Attacker({"Projectile"}) {}

  // The bomb in its hand.
  Ref<Object> BombObj;

  void ActiveTrueBomb() { BombObj->SetActive(true); }
  void SummonBomb_TargetArea();
  void SummonBomb();

 private:
  void OnDisable() override { BombObj->SetActive(false); }
};

}  // namespace sb
