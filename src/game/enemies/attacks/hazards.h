// Attacks that stay where they were laid.
#pragma once

#include "game/enemies/attacks/attack.h"
#include "platform/physics/collider.h"

namespace sb {

// Lies for three seconds, or until an area change, and renews its debuff on whoever stands in it.
class Puddle : public EnemyAttack {
 protected:
  explicit Puddle(HitForm form) : form_(form) {}

 private:
  void OnEnable() override { curTime = 0; }
  void OnUpdate() override;
  void OnContactStay(Object& other) override { HitPlayer(other, Damage, form_); }

  HitForm form_;
  float curTime = 0;
};

struct Poison final : Puddle {
  Poison() : Puddle(kPoisonForm) {}
};

struct BloodPoison final : Puddle {
  BloodPoison() : Puddle(kBleedingForm) {}
};

// Hurts from half a second on, and after four seconds narrows to nothing.
class StormWall final : public EnemyAttack {
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactStay(Object& other) override { HitPlayer(other, Damage); }

  float curTime = 0;
};

// Both hurts and poisons.
class PoisonBreathImpact final : public EnemyAttack {
  void OnContactStay(Object& other) override;
};

// An enemy that bursts into a poison pool after two seconds, or when a spell kills it.
class PoisonBomb final : public EnemyAttack {
 public:
  // Events of the burst.
  void SummonPoison();
  void DestroyBomb() { ReturnToPool(object()); }

 private:
  void OnEnable() override { lifeTime = 0; }
  void OnUpdate() override;

  float lifeTime = 0;
};

// A rooted enemy that grows after one second and hurts whoever is near from the third.
class Pollen final : public Component {
 public:
  Ref<Collider> attackCollider;

  void BoxCollider_Off() { attackCollider->SetEnabled(false); }
  void ResetData() { spawn = attack = false; }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float curTime = 0;
  bool spawn = false, attack = false;
};

}  // namespace sb
