// Vectors, turns and colours. The world has x to the right, y up and z away from the viewer; angles are
// in degrees, and a positive yaw turns clockwise seen from above.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline constexpr Quat kNoTurn{1, 0, 0, 0};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f}; }
constexpr Color Hex(uint32_t rgb) { return Rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kRed{1, 0, 0}, kClear{0, 0, 0, 0};

// The factor is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// To a whole number, halves going to the even neighbour.
inline double RoundEven(double value) { return std::nearbyint(value); }
inline float RoundEven(float value) { return std::nearbyint(value); }

inline Vec2 OnGround(Vec3 v) { return {v.x, v.z}; }
inline Vec3 AtHeight(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 AtHeight(Vec2 ground, float y) { return {ground.x, y, ground.y}; }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

// A vector too short to have a direction gives zero, never a number that is not finite.
template <class Vector>
Vector Normalized(Vector v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector(0);
}

template <class Vector>
Vector MoveTowards(Vector from, Vector to, float maxStep) {
  const float left = glm::length(to - from);
  return left <= maxStep || left == 0 ? to : from + (to - from) * (maxStep / left);
}

// Roll about z first, then pitch about x (positive looks down), then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }
float YawOf(Quat turn);

// The upright turn that points the forward axis along `direction`.
Quat LookAlong(Vec3 direction);

}  // namespace sb
