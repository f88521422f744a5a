/*
 * Moves widgets by writing their scale, offset, angle or opacity. PopIn runs once as a routine
 * each time it is enabled, while the others go on frame after frame.
 */
#include "scenes/kit/motion.h"

namespace sb::kit {
namespace {

float Wave(float period) {
  return std::sin(static_cast<float>(std::fmod(Time::realNow, period)) / period * 2 * kPi);
}

}  // namespace

void PopIn::OnEnable() { Run(Spring()); }

// Hiding the widget in the middle of the spring would otherwise leave it marked as settling.
void PopIn::OnDisable() { object().Need<Rect>().settling = false; }

Routine PopIn::Spring() {
  Rect& rect = object().Need<Rect>();
  rect.settling = true;
  Apply(0);
  co_await Tween({0.22f, delay_, Ease::Overshoot, true}, [this](float progress) { Apply(progress); });
  rect.settling = false;
}

void PopIn::Apply(float progress) {
  object().localScale = Vec3(0.85f + 0.15f * progress);
  // Fully opaque at half the way. The cap also holds when the overshoot takes progress past 1.
  object().Need<Rect>().opacity = std::min(1.f, progress * 2);
}

void Pulse::OnUpdate() { object().localScale = Vec3(1 + amount_ * Wave(1.1f)); }

void Bob::OnUpdate() { object().localPosition = Vec3(reach_ * Wave(period_), 0); }

void Spin::OnUpdate() {
  float& angle = object().Need<Rect>().angle;
  angle = std::fmod(angle + speed_ * Time::realDelta, 360.f);
}

}  // namespace sb::kit
