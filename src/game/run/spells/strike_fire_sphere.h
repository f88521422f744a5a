// Fire spheres rise around the player, and then one after another drops onto the target of the moment, each
// marked on the ground first, and bursts on landing. Unlike the other spells, each cast is cloned from a
// template and destroyed afterwards. The last blast reports the launch; the cast object goes two seconds
// after its last sphere was made, so a sphere must land within that time to be heard.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Collider;
class Random;

class Cast_StrikeSphereBlast final : public Caster {
 public:
  Cast_StrikeSphereBlast() : Caster(Spell::StrikeFireSphere) {}

  int makeSphere = 1;
  float damage = 0, size = 1;
  // The whole cast: its root, a rising part and a falling part.
  Template UpDownobj;

  void Cast_Magic() override;

 private:
  void OnCreate() override;
  void Cycle() override;
  float StuckLimit() const override { return 40; }
};

// Removes the whole cast a while after its last sphere was made, with any sphere still in the air.
class UpDownSphere_scripts final : public Component {
 public:
  bool LastSphere = false;

 private:
  void OnStart() override { LastSphere = false; }
  void OnUpdate() override;

  float CurTime = 0;
};

// Makes copies of its templates in waves, spread at random.
class _ObjectsMakeBase : public Component {
 public:
  std::vector<Template> m_makeObjs;
  float m_startDelay = 0, m_makeDelay = 0.1f;
  int m_makeCount = 1;
  Vec3 m_randomPos{0}, m_randomRot{0}, m_randomScale{0};

 protected:
  // From -v to v on each axis, and from 0 to v.
  static Vec3 GetRandomVector(Random& dice, Vec3 v);
  static Vec3 GetRandomVector2(Random& dice, Vec3 v);

  void OnStart() override;
  void OnUpdate() override;
  virtual void MakeWave() = 0;
  Quat WaveRotation(Random& dice) const;
  // Adds the spread of scale to what the template made.
  void Spread(Object& made, Random& dice) const;

  double m_Time = 0, m_Time2 = 0;
  int m_count = 0;
  float m_scalefactor = 1;
};

// The spheres that rise around her; they only show.
class UpRisingSphere_Scripts final : public _ObjectsMakeBase {
  void MakeWave() override;
};

// One falling sphere and one ground mark a wave, at the target as it is when the wave comes.
class DowningSphere_Scripts final : public _ObjectsMakeBase {
 public:
  Template area;

 private:
  void OnStart() override;
  void MakeWave() override;
};

// A falling sphere: it hangs for a second, then plunges and bursts into a blast where it lands.
class ObjectMoveDestroy final : public Component {
 public:
  Template m_hitObject;
  float MoveSpeed = 80;
  bool lastDownSphere = false;

 private:
  void OnStart() override;
  void OnUpdate() override { curTime += Time::delta; }
  void OnLateUpdate() override;
  void Land();

  float curTime = 0;
  float m_scalefactor = 1;
};

// Hurts between 0.08 s and 0.2 s of its burst; lingers as smoke and embers after.
class StrikeSphereBlast final : public Component {
 public:
  bool lastSphereBlast = false;
  Ref<Collider> sphere;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;

  bool explosioin = false, lastblast = false;
};

// Whatever it is on is gone a second and a half after it came.
class FrostArea final : public Component {
  void OnUpdate() override;

  float curTime = 0;
};

}  // namespace sb
