// The shadow beam and the storm wall hurt whatever stays inside them. Their casters count again from the cast
// itself and wait for no report.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Collider;
class Particles;
class AudioSource;

class RestartingCaster : public Caster {
 protected:
  using Caster::Caster;

 private:
  void Cycle() final;
};

class Cast_PlayerShadowBeam final : public RestartingCaster {
 public:
  Cast_PlayerShadowBeam() : RestartingCaster(Spell::ShadowBeam) {}

  float damage = 0, durationStun = 0;

  void Cast_Magic() override;

 private:
  void OnCreate() override;
};

// Shoots from her towards the target. Its box is open for a tenth of a second, hurting and stunning in every
// physics step of it.
class PlayerShadowBeam final : public Component {
 public:
  static constexpr float kOpens = 0.1f, kCloses = 0.2f, kEnds = 0.7f;

  float Damage = 0, DurationStun = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactStay(Object& other) override;

  Ref<Particles> ps;
  Ref<Collider> box;
  float curTime = 0;
  bool iscollider = false;
};

class Cast_PlayerStormWall final : public RestartingCaster {
 public:
  Cast_PlayerStormWall() : RestartingCaster(Spell::StormWall) {}

  float damage = 0, duration = 0, size = 0;

  void Cast_Magic() override;

 private:
  void OnCreate() override;
};

// Stands from her towards the target for `Duration`, then thins away. It hurts nothing for its first half
// second, and then each enemy inside it once in each of that enemy's invulnerable spells.
class PlayerStormWall final : public Component {
 public:
  static constexpr float kOpens = 0.5f, kThinning = 0.01f;

  float Damage = 0, Duration = 0, Size = 0;

  float curTime = 0;
  bool isCol = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactStay(Object& other) override;
  void Vanish();

  Ref<Collider> box;
  Ref<AudioSource> sound;
  bool shaken_ = false;
};

}  // namespace sb
