// Every toy moves by the same few rules: its whole body shifts, tilts and squashes, and its parts swing.
#pragma once

#include <array>

#include "desktop/models/toy_mesh.h"
#include "platform/visual/motion.h"

namespace sb {

struct Pose {
  // In the toy's own space; angles are in degrees.
  Vec3 offset{0};
  float pitch = 0, yaw = 0, roll = 0;
  // Above 0 taller and thinner, below 0 flatter and wider.
  float stretch = 0;
  // At 1 nothing is left.
  float crumble = 0;
  std::array<float, static_cast<size_t>(Swing::Count)> swings{};

  float& operator[](Swing swing) { return swings[static_cast<size_t>(swing)]; }
  glm::mat4 Matrix() const;
};

// `progress` runs 0..1 through a motion that has an end; `seconds` drives whatever repeats.
Pose PoseOf(const Toy& toy, Motion motion, float progress, float seconds);

// The size of something that appeared so many seconds ago: from nothing, past 1 and back.
float PopInSize(float seconds);

}  // namespace sb
