// Lightning called down on enemies near the player, chosen at random: half a second after the cast each
// chosen enemy is marked, and a moment later a pillar strikes the mark. The last pillar reports the launch.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Collider;

class Cast_LightningPillarBlast final : public Caster {
 public:
  Cast_LightningPillarBlast() : Caster(Spell::StrikeThunder) {}

  int makeLightning = 1;
  float damage = 0;

  void Cast_Magic() override;

 private:
  void OnCreate() override;
  float StuckLimit() const override;
};

// Waits at her feet until it can choose its targets, or gives up.
class LightningPillarBlast_CastSpell final : public Component {
 public:
  int makeCount = 1;
  float damage = 0;

  // A living enemy within reach, or, after ten misses, the player.
  Object& InRange_RandomEnemy() const;

 private:
  void OnUpdate() override;
  void MarkTargets();

  float curTime = 0;
};

class LightningPillarBlast_TargetArea final : public Component {
 public:
  bool lastArea = false;
  float damage = 0;
  Ref<Object> target;

 private:
  void OnDisable() override { lastArea = false; }
  void OnUpdate() override;
  void DropPillar();

  bool cast = false, isSound = false;
};

// Hurts only in the instant it lands.
class LightningPillarBlast final : public Component {
 public:
  bool lastBlast = false;
  float damage = 0;
  Ref<Collider> sphere;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;

  bool blast = false;
};

}  // namespace sb
