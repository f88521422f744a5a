// Things that travel to a point in an arc.
#pragma once

#include "platform/world/object.h"

namespace sb {

// A hop that is the higher the farther it goes: a quarter of its length squared, half way.
class Hopper : public Component {
 public:
  Vec3 m_StartPosition{0}, m_Target{0};
  // It advances twice this many units a second.
  float m_Speed = 0;
  bool arrive = false;

  void Arrived() { arrive = true; }

 protected:
  // One frame's worth; sets `arrive` once it lies on the target.
  void Hop();
};

class SunRise final : public Hopper {
  void OnEnable() override { object().LookAt(m_Target); }
  void OnStart() override { object().LookAt(m_Target); }
  void OnUpdate() override { Hop(); }
};

// A parabola that stands `m_HeightArc` above the straight line half way. It stops as soon as either its x or
// its z is the target's.
class SunRise1 final : public Component {
 public:
  Vec3 m_StartPosition{0}, m_Target{0};
  float m_Speed = 0.7f;
  float m_HeightArc = 1;

 private:
  void OnEnable() override { object().LookAt(m_Target); }
  void OnStart() override { object().LookAt(m_Target); }
  void OnUpdate() override;
};

}  // namespace sb
