#pragma once

#include "platform/world/object.h"

namespace sb {

// Jolts its object, whose resting local x and y are 0, and puts it back. A call during a shake only changes
// the direction.
class CameraShake final : public Component {
 public:
  enum class eDirection { LeftRight, TopDown, Random };

  // Ignored while time stands still.
  void Do(eDirection dir, float duration, float amout);
  // For a second, as strongly as last time.
  void Do(eDirection dir) { Begin(dir, m_ShakeDuration, m_ShakeAmout); }

 private:
  void Begin(eDirection dir, float duration, float amout);
  void OnUpdate() override;
  Vec3 ShakePosition() const;

  eDirection m_Direction = eDirection::LeftRight;
  float m_ShakeDuration = 1;
  float m_ShakeAmout = 2;
  float mShakeDuration = 0;
  Vec3 mOriginPos{0};
  bool mIsShake = false;
};

// Shakes the camera that hangs under the player.
void ShakeView(CameraShake::eDirection dir, float duration, float amout);

// The debug panel's shake, on the camera itself.
class ShakeCamera final : public Component {
 public:
  float ShakeAmount = 0.1f;

  void VibrateForTime(float time) { ShakeTime = time; }

 private:
  void OnUpdate() override;

  float ShakeTime = 0;
  Vec3 displacement_{0};
};

}  // namespace sb
