/*
 * Shakes the view in two ways. CameraShake remembers a resting position, sets jolted ones around
 * it and finally restores it, while ShakeCamera adds an offset that it takes back on the next
 * frame.
 */
#include "game/core/camera_shake.h"

#include "platform/world/random.h"

namespace sb {

void CameraShake::Do(eDirection dir, float duration, float amout) {
  if (Time::scale > 0) Begin(dir, duration, amout);
}

void CameraShake::Begin(eDirection dir, float duration, float amout) {
  m_Direction = dir;
  // Returning here keeps the first resting position; taken again mid-shake, it would be a jolted
  // one.
  if (std::exchange(mIsShake, true)) return;
  mOriginPos = object().localPosition;
  m_ShakeAmout = amout;
  mShakeDuration = duration;
}

void CameraShake::OnUpdate() {
  if (!mIsShake) return;
  // The first update with no time left puts the object back and ends the shake.
  mIsShake = mShakeDuration > 0;
  object().localPosition = mIsShake ? ShakePosition() : mOriginPos;
  mShakeDuration -= Time::delta;
}

Vec3 CameraShake::ShakePosition() const {
  const Vec3 jolted = mOriginPos + Looks().InUnitSphere() * m_ShakeAmout;
  switch (m_Direction) {
    case eDirection::LeftRight: return {jolted.x, 0, mOriginPos.z};
    case eDirection::TopDown: return {0, jolted.y, mOriginPos.z};
    case eDirection::Random: break;
  }
  return jolted;
}

void ShakeView(CameraShake::eDirection dir, float duration, float amout) {
  const Object* player = FindWithTag("Player");
  if (CameraShake* shake = player ? player->GetInChildren<CameraShake>() : nullptr)
    shake->Do(dir, duration, amout);
}

void ShakeCamera::OnUpdate() {
  const Vec3 displacement = ShakeTime > 0 ? Looks().InUnitSphere() * ShakeAmount : Vec3(0);
  // Only the change of offset is added, so other movement of the camera is kept. Going from 0.3 to
  // -0.1 adds -0.4, and once time is up the last offset is taken out.
  object().localPosition += displacement - std::exchange(displacement_, displacement);
  ShakeTime = std::max(0.f, ShakeTime - Time::delta);
}

}  // namespace sb
