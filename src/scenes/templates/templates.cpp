/*
 * Gathers the builders of every family in one table, then walks the catalogue and hangs a pool
 * under "Pools" for each kind that has a builder. The definitions have to come before the walk,
 * since a kind defined later would get no pool.
 */
#include "scenes/templates/templates.h"

namespace sb {

void AddPools() {
  PoolTemplates templates;
  DefineTextsAndEffects(templates);
  DefinePickups(templates);
  DefineLoot(templates);
  DefineKeeper(templates);
  DefineMagicBall(templates);
  DefineBeamAndWall(templates);
  DefineCleaveAndSmash(templates);
  DefineTrackingMissiles(templates);
  DefineEarthSpike(templates);
  DefineArcaneChargeBlast(templates);
  DefineOrbitSphere(templates);
  DefineStrikeThunder(templates);
  DefineStoneShield(templates);
  DefineEnemyAttacks(templates);
  DefineEnemies(templates);
  DefineBosses(templates);
  DefineFinalBosses(templates);
  DefineStageBosses(templates);

  Object& pools = Object::Create("Pools");
  for (const KindInfo& info : kCatalogue) {
    // A kind that no family defined holds an empty function, which tests false, so it is passed
    // over without an error.
    if (const auto& builder = templates.Of(info.kind)) {
      pools.AddChild("ObjectPool_" + std::string(info.kindName)).Add<Pool>(info.kind, builder);
    }
  }
}

}  // namespace sb
