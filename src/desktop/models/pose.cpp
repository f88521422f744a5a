/*
 * Computes the pose of a toy for a motion and a moment, with no state kept between calls. Most
 * motions start from a breathing pose and then change it: plain assignment replaces the breathing,
 * while += rides on top of it. Falling and rising build their pose from nothing instead. One-off
 * motions follow the progress, repeating ones the seconds, which pass more slowly for wide toys.
 */
#include "desktop/models/pose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sb {
namespace {

float Wave(float cycles) { return std::sin(2 * kPi * cycles); }
float Ease(float from, float to, float t) { return glm::smoothstep(from, to, t); }

// Large toys move more slowly, and further.
float Bulk(const Toy& toy) { return std::sqrt(std::max(1.f, toy.extent().x)); }

// Raised is negative, and the change is added to whatever swing the arms already have.
void RaiseArms(Pose& pose, float degrees) {
  pose[Swing::RightArm] -= degrees;
  pose[Swing::LeftArm] -= degrees;
}

Pose Breathing(const Toy& toy, float seconds) {
  Pose pose;
  pose.stretch = 0.022f * Wave(seconds * 0.55f);
  pose.offset.y = toy.flies ? 0.06f * Bulk(toy) * Wave(seconds * 0.7f) : 0;
  pose[Swing::Wing] = toy.flies ? 28 * Wave(seconds * 3) : 9 * Wave(seconds * 0.9f);
  pose[Swing::Tail] = 14 * Wave(seconds * 0.8f);
  pose[Swing::Head] = 2.5f * Wave(seconds * 0.55f + 0.2f);
  pose[Swing::Sway] = 6 * Wave(seconds * 0.7f);
  // Wrapped at a full turn, which keeps the angle small however long the toy runs.
  pose[Swing::Spin] = std::fmod(seconds * 260, 360.f);
  RaiseArms(pose, 3 * Wave(seconds * 0.55f + 0.1f));
  return pose;
}

// One stride is a full swing of the legs forth and back. The two arms swing against each other.
void Walk(Pose& pose, const Toy& toy, float strides, float pitch) {
  const float step = Wave(strides);
  pose.pitch = pitch;
  pose[Swing::Leg] = (toy.flies ? 12 : 38) * step;
  pose[Swing::RightArm] = -14 * step;
  pose[Swing::LeftArm] = 14 * step;
  pose[Swing::Tail] = 24 * Wave(strides - 0.2f);
  pose[Swing::Sway] = 9 * Wave(strides - 0.25f);
  // Flying toys keep the breathing's bob, stretch, wings and head, so they leave before the hop.
  if (toy.flies) {
    pose.roll = 4 * Wave(strides / 2);
    return;
  }
  pose.roll = 5.5f * step;
  // The absolute value peaks twice in a stride, one hop for each step.
  pose.offset.y = 0.07f * Bulk(toy) * std::abs(step);
  // Runs from -0.042, squashed with the legs together, to 0.028 at full swing.
  pose.stretch = 0.07f * (std::abs(step) - 0.6f);
  pose[Swing::Wing] = 22 * step;
  pose[Swing::Head] = 4 * Wave(2 * strides);
}

// The wind-up is full from 0.36 to 0.4, then hands over to the lunge until 0.5. The lunge fades
// from 0.6 and both are 0 at the end, so the strike itself leaves no offset behind.
void Strike(Pose& pose, const Toy& toy, float t) {
  const float windUp = Ease(0, 0.36f, t) - Ease(0.4f, 0.5f, t);
  const float lunge = Ease(0.4f, 0.5f, t) - Ease(0.6f, 1, t);
  pose.offset.z = Bulk(toy) * (0.4f * lunge - 0.18f * windUp);
  pose.pitch = 9 * lunge - 11 * windUp;
  pose.stretch = 0.1f * windUp - 0.1f * lunge;
  pose[Swing::Head] = 18 * lunge - 16 * windUp;
  pose[Swing::Wing] += 30 * windUp;
  RaiseArms(pose, 75 * windUp - 35 * lunge);
}

void Cast(Pose& pose, float t) {
  const float gather = Ease(0, 0.35f, t) - Ease(0.42f, 0.54f, t);
  const float release = Ease(0.42f, 0.54f, t) - Ease(0.62f, 1, t);
  // Added, so that a flying toy keeps its bob while it casts.
  pose.offset.y += 0.16f * gather;
  pose.pitch = 4 * release - 8 * gather;
  pose.stretch = 0.14f * gather - 0.12f * release;
  pose[Swing::Head] = 12 * release - 12 * gather;
  pose[Swing::Wing] += 35 * gather;
  RaiseArms(pose, 38 * gather - 22 * release);
}

void Cheer(Pose& pose, float seconds) {
  const float hop = std::abs(Wave(seconds * 0.9f));
  pose.offset.y += 0.28f * hop;
  pose.stretch = 0.16f * (hop - 0.55f);
  pose.roll = 5 * Wave(seconds * 0.9f);
  pose[Swing::RightArm] = -110 - 25 * hop;
  pose[Swing::LeftArm] = -25 * hop;
}

// Sideways, so that it shows from above.
Pose Toppled(const Toy& toy, float share) {
  // A fresh pose, so breathing stops. At share 1 the toy lies on its side.
  Pose pose;
  pose.roll = 84 * share;
  pose.offset = Vec3(0.35f * toy.height(), 0.25f * toy.extent().x, 0) * share;
  // A small hop that is 0 at both ends and highest halfway.
  pose.offset.y += 0.25f * std::sin(kPi * share);
  pose[Swing::Leg] = 25 * share;
  return pose;
}

}  // namespace

// Squashes first, along the toy's own axes, then tilts, then moves. Width gives way to height: a
// stretch of 0.1 scales by 1.1 upwards and 0.95 sideways, which nearly keeps the volume.
glm::mat4 Pose::Matrix() const {
  const glm::mat4 placed = glm::translate(glm::mat4(1), offset) * glm::mat4_cast(Euler(pitch, yaw, roll));
  return glm::scale(placed, Vec3(1 - stretch / 2, 1 + stretch, 1 - stretch / 2));
}

Pose PoseOf(const Toy& toy, Motion motion, float progress, float seconds) {
  // A toy 4 wide has a bulk of 2 and moves at half the pace.
  const float pace = seconds / Bulk(toy);
  Pose pose = motion == Motion::Still ? Pose() : Breathing(toy, pace);
  switch (motion) {
    case Motion::Still:
    case Motion::Idle: break;
    case Motion::Walk: Walk(pose, toy, pace * 2.1f, 3); break;
    case Motion::Dash: Walk(pose, toy, pace * 3.6f, 11); break;
    case Motion::Strike: Strike(pose, toy, progress); break;
    case Motion::Cast: Cast(pose, progress); break;
    case Motion::Spin: pose.yaw = 360 * Ease(0, 1, progress); break;
    case Motion::Cheer: Cheer(pose, seconds); break;
    // Down by half of the progress, and it stays down for the rest. Returning here also skips the
    // twirl.
    case Motion::Fall: return Toppled(toy, Ease(0, 0.5f, progress));
    case Motion::Rise: return Toppled(toy, 1 - Ease(0.1f, 0.9f, progress));
    case Motion::Die: pose.crumble = progress; break;
  }
  // Lingers on the face and hurries past the edge.
  if (toy.twirls) pose.yaw += std::fmod(seconds * 150, 360.f) - 19 * Wave(seconds * 150 / 180);
  return pose;
}

// t runs from -1 to 0. The size is 0 at the start, 1.125 after 0.15 seconds and 1 from 0.3 seconds
// on.
float PopInSize(float seconds) {
  constexpr float kLength = 0.3f, kOvershoot = 2;
  const float t = std::clamp(seconds / kLength, 0.f, 1.f) - 1;
  return 1 + t * t * ((kOvershoot + 1) * t + kOvershoot);
}

}  // namespace sb
