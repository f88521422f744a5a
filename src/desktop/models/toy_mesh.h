// Bakes a toy into one mesh, outline included.
#pragma once

#include <vector>

#include "desktop/models/toy.h"

namespace sb {

// The ways in which parts move; a pose gives one angle for each.
enum class Swing { Leg, RightArm, LeftArm, Wing, Tail, Head, Spin, Sway, Count };

struct ToyVertex {
  Vec3 position;
  Vec3 normal;
  // What it swings about, and what it shrinks to when the toy crumbles.
  Vec3 pivot;
  // The axis it swings about, zero for none, and in w the `Swing` that gives the angle.
  glm::vec4 hinge;
  glm::vec4 color;
  // Each 0 or 1: unshaded, eye, glinting, outline.
  glm::vec4 finish;
};

// Seen from outside, triangles run anticlockwise. The outline is a slightly larger shell turned inside out,
// so with back faces culled it shows only around the edges.
struct ToyMesh {
  std::vector<ToyVertex> vertices;
  std::vector<uint32_t> indices;
};

ToyMesh Bake(const Toy& toy, float pixelsPerUnit);

}  // namespace sb
