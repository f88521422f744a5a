/*
 * Moves objects to a target a frame at a time. Each update steps towards the target, then sets the
 * height from the share of the way covered plus a rise.
 */
#include "game/core/arc_movers.h"

namespace sb {
namespace {

// With no distance to cover the share is 1, which avoids dividing by zero.
float Share(float part, float whole) { return whole != 0 ? part / whole : 1; }

}  // namespace

// The rise is measured along the ground, so that a hop to another height comes down as well.
void Hopper::Hop() {
  const Vec3 from = object().position();
  if (Distance(from, m_Target) <= 1e-5f) return Arrived();
  const Vec3 to = MoveTowards(from, m_Target, 2 * m_Speed * Time::delta);
  const float progress = Share(Distance(to, m_StartPosition), Distance(m_Target, m_StartPosition));
  // The product is zero at both ends. Half way through a hop of 4 it is 2 * 2 = 4.
  const float rise = glm::length(OnGround(to - m_StartPosition)) * glm::length(OnGround(to - m_Target));
  object().SetPosition(AtHeight(to, Lerp(m_StartPosition.y, m_Target.y, progress) + rise));
}

void SunRise1::OnUpdate() {
  const Vec3 from = object().position();
  if (from.x == m_Target.x || from.z == m_Target.z) return;
  const float step = m_Speed * Time::delta;
  const float x = MoveTowards(from.x, m_Target.x, step), z = MoveTowards(from.z, m_Target.z, step);
  const float t = Share(x - m_StartPosition.x, m_Target.x - m_StartPosition.x);
  // 4 * t * (1 - t) is 0 at both ends, 0.75 at a quarter and 1 half way.
  object().SetPosition({x, Lerp(m_StartPosition.y, m_Target.y, t) + 4 * m_HeightArc * t * (1 - t), z});
}

}  // namespace sb
