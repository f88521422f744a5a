/*
 * Turns one 64-bit state into whole numbers, fractions and points, so each unscripted draw shifts
 * those after it in the same sequence.
 */
#include "platform/world/random.h"

namespace sb {

// SplitMix64: the standard distributions differ between libraries, and a seed must replay anywhere.
uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int max) {
  // A scripted roll leaves `state_` alone, so it does not shift later draws.
  if (!scripted_.empty()) {
    const int roll = scripted_.front();
    scripted_.pop_front();
    return roll;
  }
  if (max <= min) return min;
  // Taken in 64 bits, the span cannot overflow: 1 to 101 gives 100, remainders 0 to 99, results 1
  // to 100.
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Float(float min, float max) {
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

Vec3 Random::InUnitSphere() {
  for (;;) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Random& Chance() {
  static Random random;
  return random;
}

Random& Looks() {
  static Random random;
  return random;
}

}  // namespace sb
