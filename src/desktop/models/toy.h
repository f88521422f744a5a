// A model as its file describes it: a list of rounded parts. assets/models/README.md explains the terms.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/world/math.h"

namespace sb {

// How a part moves about its pivot. The left arm is the mirror image of the right, and swings against it.
enum class Role { Body, Leg, Arm, Wing, Tail, Head, Spin, Sway };

struct Joint {
  Role role = Role::Body;
  Vec3 pivot{0};
};

struct ToyPart {
  enum class Shape { Ball, Dome, Box, Cone, Ring, Tube, Fin, Spot };

  Shape shape = Shape::Ball;
  Color color;
  // From the shape's own space, where it spans -1..1, to the model's. A spot's leads to degrees on its host.
  glm::mat4 frame{1};
  // A tube's centres and radii, or a fin's corners.
  std::vector<glm::vec4> points;
  // The frame of the ball or dome that a spot is painted on, and how many spots lie there already.
  std::optional<glm::mat4> host;
  int layer = 0;
  Joint joint;
  // A cone's top as a share of its base; a ring's hole as a share of its width.
  float top = 0, hole = 0.7f;
  // Flat sides in place of a round one; 0 is round.
  int sides = 0;
  // A fin with rounded corners.
  bool soft = false;
  bool glow = false, eye = false, glint = false, bare = false;
};

struct Toy {
  std::string name;
  std::vector<ToyPart> parts;
  float outline = 0.036f;
  // How far it leans back to show itself to a high camera: 0 stands true, 1 leans fully.
  float lean = 1;
  // Floats, and bobs in place of waddling.
  bool flies = false;
  // May show its back to a high camera; any other toy only glances the way it goes.
  bool turns = false;
  // From a high camera, shows in front of whoever stands close by.
  bool foremost = false;
  // Turns on the spot by itself.
  bool twirls = false;
  // The box around it at rest.
  Vec3 low{0}, high{0};

  float height() const { return high.y; }
  Vec3 extent() const { return high - low; }
};

}  // namespace sb
