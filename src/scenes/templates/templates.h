// What each pooled kind is made of. Every family defines its kinds in a file of its own.
#pragma once

#include "game/pools/pool.h"

namespace sb {

class PoolTemplates {
 public:
  using Builder = std::function<void(Object&)>;

  void Define(Kind kind, Builder builder) { builders_[static_cast<size_t>(kind)] = std::move(builder); }
  const Builder& Of(Kind kind) const { return builders_[static_cast<size_t>(kind)]; }

 private:
  std::array<Builder, kKindCount> builders_;
};

void DefineTextsAndEffects(PoolTemplates& templates);
void DefineMagicBall(PoolTemplates& templates);
void DefineBeamAndWall(PoolTemplates& templates);
void DefineCleaveAndSmash(PoolTemplates& templates);
void DefineTrackingMissiles(PoolTemplates& templates);
void DefineEarthSpike(PoolTemplates& templates);
void DefineArcaneChargeBlast(PoolTemplates& templates);
void DefineOrbitSphere(PoolTemplates& templates);
void DefineStrikeThunder(PoolTemplates& templates);
void DefineStoneShield(PoolTemplates& templates);
void DefinePickups(PoolTemplates& templates);
void DefineLoot(PoolTemplates& templates);
void DefineKeeper(PoolTemplates& templates);
void DefineEnemies(PoolTemplates& templates);
void DefineEnemyAttacks(PoolTemplates& templates);
void DefineBosses(PoolTemplates& templates);
void DefineFinalBosses(PoolTemplates& templates);

// The strike fire sphere's whole cast, which is cloned for each cast rather than pooled.
Template StrikeFireSphereCast();
void DefineStageBosses(PoolTemplates& templates);

// Puts the pool of every kind into the scene.
void AddPools();

}  // namespace sb
