// Spheres that circle the player while the radius of their orbit breathes in and out. One that touches an
// enemy hurts it, bursts, and forms again a while later. There is no cool-down cycle: the caster only keeps
// the set.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Collider;

class Cast_OrbitSphere final : public Caster {
 public:
  Cast_OrbitSphere() : Caster(Spell::OrbitSphere) {}

  float damage = 0, radius = 1, speed = 1, MakeTime = 15;
  int MaxSphere = 1;
  // A card has changed a value, and the set is to be made afresh.
  bool isChangeValue = false;
  bool moveOut = true;
  float moveRadius = 1;

  // Every sphere back to its pool.
  void Return_Magic();
  // A new set, without taking back the old one.
  void Cast_Magic() override;
  void Withdraw() override;
  void Resume() override;

  // Seconds on the scene's game clock, which sets where each sphere is in its turn.
  float Clock() const { return static_cast<float>(Time::now - sceneStart_); }

 private:
  void OnCreate() override;
  void Cycle() override;
  void Breathe();

  double sceneStart_ = 0;
};

// One sphere of the set. Nothing resets it when it comes out of its pool: one taken back while it was forming
// again goes on forming.
class OrbitSphere final : public Component {
 public:
  float Speed = 1, MakeTime = 15;
  // The sphere's place in the turn, as a share of it.
  float OffsetDelay = 0;
  // The share of the way to its orbit point that it goes each frame.
  float OffsetLerp = 10;
  float moveRadius = 1;
  bool isExplosion = false;
  // The part that hits, bursts and forms again.
  Ref<Object> Sphere;
  Ref<Collider> capsule;

  // To its place on the orbit.
  void Follow();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Reform();

  Ref<Cast_OrbitSphere> caster_;
  float curTime = 0;
};

class OrbitSphereCol final : public Component {
  void OnContactBegin(Object& other) override;
};

class OrbitSphere_Explosion final : public Component {
  void OnEnable() override { curTime = 0; }
  void OnUpdate() override;

  float curTime = 0;
};

}  // namespace sb
