// Two sweeping blades whose hit collider is a child that the spell moves. The light cleave flies from her
// towards the target and strips revivals from the undead; the blood smash gathers at her for two seconds,
// then swings once round her and may leave enemies bleeding.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Particles;

class Cast_LightCleave final : public Caster {
 public:
  Cast_LightCleave() : Caster(Spell::LightCleave) {}

  float damage = 0, size = 0;
  int count = 0;

  void Cast_Magic() override;

 private:
  void OnCreate() override;
  float StuckLimit() const override { return CoolTime() * static_cast<float>(count + 2); }
};

class LightCleave final : public Component {
 public:
  // The blade flies while the effect plays this long, and is put away, with the launch report, at
  // `kSheathed`.
  static constexpr float kFlying = 0.45f, kSheathed = 0.7f, kGone = 4;

  Ref<Object> AttackCol;
  // Units a second.
  float colSpeed = 0;
  float Damage = 0;
  int Count = 0;
  bool launched = false;

 private:
  void OnCreate() override;
  void OnEnable() override { step1 = false; }
  void OnUpdate() override;

  Ref<Particles> ps;
  float curTime = 0;
  bool step1 = false;
};

class LightCleaveCol final : public Component {
  void OnContactBegin(Object& other) override;
};

class Cast_BloodSmash final : public Caster {
 public:
  Cast_BloodSmash() : Caster(Spell::BloodSmash) {}

  float Damage = 0, bloodingRate = 0, bloodingDamage = 0, bloodingDuration = 0;

  void Cast_Magic() override;

 private:
  void OnCreate() override;
  float StuckLimit() const override { return CoolTime() + 10; }
};

// The build-up, which stays with her until the smash comes out of it.
class BloodSmash_Cast final : public Component {
 public:
  static constexpr float kBuildUp = 2;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float curTime = 0;
};

class BloodSmash final : public Component {
 public:
  static constexpr float kSharp = 0.03f, kDone = 0.4f, kGone = 4;

  Ref<Object> AttackCol;
  // Degrees a physics step.
  float speed = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override {
    if (AttackCol) AttackCol->SetActive(false);
  }
  void OnUpdate() override;
  void OnStep() override;
  void FollowPlayer();

  Ref<Particles> ps;
  float curTime = 0;
  bool onCol = false;
  // The blade has met what stands at its first pose, and may turn on.
  bool posed_ = false;
};

class BloodSmashCol final : public Component {
  void OnContactBegin(Object& other) override;
};

}  // namespace sb
