// Shots fly straight along their own facing for four seconds at most, and are spent on the player or on an
// earth spike. Until launched they stand still, held by their shooter.
#pragma once

#include "game/enemies/attacks/attack.h"

namespace sb {

class StraightShot : public EnemyAttack {
 public:
  bool launched = false;

 protected:
  explicit StraightShot(float speed) : speed_(speed) {}
  // When it strikes a spike, or a player who can be hit.
  virtual void Burst() {}

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void OnContactBegin(Object& other) override;

  float speed_;
  float curTime = 0;
};

class HeldShot : public StraightShot {
 public:
  // Leaves its shooter, and marks its path.
  virtual void LaunchProjectile() = 0;

 protected:
  using StraightShot::StraightShot;
};

class Scorpion_Projectile final : public HeldShot {
 public:
  Scorpion_Projectile() : HeldShot(12) {}
  void LaunchProjectile() override;
};

class SeedShot : public HeldShot {
 public:
  void LaunchProjectile() override;
  // For a seed that its boss has placed and scaled.
  void LaunchProjectileBoss() { LaunchFromRoot(2); }

 protected:
  using HeldShot::HeldShot;

 private:
  void LaunchFromRoot(float markerScale);
};

struct Projectile_Seed final : SeedShot {
  Projectile_Seed() : SeedShot(15) {}
};

struct Projectile_LeftSeed final : SeedShot {
  Projectile_LeftSeed() : SeedShot(12) {}
};
using Projectile_RightSeed = Projectile_LeftSeed;

struct ThornProjectile final : StraightShot {
  ThornProjectile() : StraightShot(12.5f) {}
};

class Bomb final : public StraightShot {
 public:
  Bomb() : StraightShot(15) {}

 private:
  void Burst() override { Take(Kind::BombExplosion).SetPosition(object().position()); }
};

class BombExplosion final : public Component {
  void OnEnable() override;
};

}  // namespace sb
