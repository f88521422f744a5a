// Chance without state: the same seed always gives the same rolls, so what is scattered by it needs no
// memory.
#pragma once

#include "platform/world/math.h"

namespace sb {

class Dice {
 public:
  explicit Dice(uint32_t seed, uint32_t second = 0, uint32_t third = 0)
      : state_(Mix(Mix(Mix(seed + kStride) + second) + third)) {}

  // From 0 up to but not including 1.
  float Roll() { return static_cast<float>(Mix(state_ += kStride) >> 8) / (1 << 24); }
  float Between(float from, float to) { return from + (to - from) * Roll(); }
  float Angle() { return Between(0, 2 * kPi); }
  // In the unit square.
  Vec2 Point() { return Vec2{Roll(), Roll()}; }
  Vec3 Direction() {
    const float y = Between(-1, 1), angle = Angle(), radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
  }

 private:
  static constexpr uint32_t kStride = 0x9E3779B9;

  static uint32_t Mix(uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7FEB352D;
    bits = (bits ^ bits >> 15) * 0x846CA68B;
    return bits ^ bits >> 16;
  }

  uint32_t state_;
};

}  // namespace sb
