// A spike that erupts just ahead of the nearest enemy, hurts what it touches in its first instant and then
// stands in the way for a few seconds.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Collider;

class Cast_EarthSpike final : public Caster {
 public:
  Cast_EarthSpike() : Caster(Spell::EarthSpike) {}

  float damage = 0, size = 1;

  // Reports its own launch at once, whether or not the target had a place for the spike.
  void Cast_Magic() override;

 private:
  void OnCreate() override;
};

// Out of its pool for three seconds: a trigger until its eruption has played a moment, a solid body after.
class EarthSpike final : public Component {
 public:
  float damage = 0;
  Ref<Collider> capsule;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;

  float curTime = 0;
};

// The rubble thrown up around a spike.
class RockSpray final : public Component {
  void OnEnable() override { curTime = 0; }
  void OnUpdate() override;

  float curTime = 0;
};

// A rolling stone that seeks the nearest enemy and hands the caster its launch report when it strikes. No
// cast takes it from its pool.
class EarthSpike_Projectile final : public Component {
 public:
  Vec3 dir{0};
  float speed = 10, size = 1, damage = 0;
  Ref<Object> Target;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;
  void Aim();

  float existTime = 0;
};

}  // namespace sb
