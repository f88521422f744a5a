// No target needed: she charges for a moment where she stands, and then that spot explodes, once or several
// times half a second apart.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Collider;

class Cast_ArcaneChargeBlast final : public Caster {
 public:
  Cast_ArcaneChargeBlast() : Caster(Spell::ArcaneChargeBlast) {}

  float damage = 0, size = 1;
  int count = 1;

  // The charge alone; the cycle runs `CastArcaneChargeBlase`, which follows it with the blasts.
  void Cast_Magic() override;

 private:
  void OnCreate() override;
  void Cycle() override;
  float StuckLimit() const override;
  Routine CastArcaneChargeBlase();
};

// The gathering light; it is gone when the first blast comes.
class ArcaneCharge final : public Component {
  void OnEnable() override;
  void OnUpdate() override;

  float curTime = 0;
};

// Open to enemies only while its burst is at its brightest.
class ArcaneBlast final : public Component {
 public:
  float damage = 10, size = 1;
  Ref<Collider> range;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;

  bool explosion = false;
};

}  // namespace sb
