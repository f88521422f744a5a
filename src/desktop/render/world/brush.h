// Everything soft or see-through in the world is made of sprites and ribbons from one sheet and drawn by one
// small shader. Shapes are worked out per vertex, which keeps pixels cheap when the processor draws them.
#pragma once

#include <string>
#include <vector>

#include "desktop/render/gl.h"

namespace sb {

// The cells of assets/effects/sprites.svg, row by row. The last row holds the cross-sections of ribbons.
// clang-format off
enum class Shape {
  Glow, Dot, Star, Spark, Smoke, Shard, Petal, Drop,
  Flame, Cross, Bubble, Orb, Haze, Disc, Slab, Wisp,
  Line, Ray, Veil, Blade, Fade, Rim,
};
// clang-format on

struct Ink {
  Ink(Color inkColor, float opacity = 1, float inkCover = 1);

  glm::u8vec4 color;
  // 1 hides what is behind; 0 only adds light to it.
  float cover;
};

// One cut across a ribbon. The top of the ribbon's shape lies at `middle + side`.
struct Rib {
  Vec3 middle, side;
  Ink ink;
};

// Collects strokes, and draws them in that order in one call.
class Brush {
 public:
  explicit Brush(const std::string& sheetPath);

  // `right` and `up` reach from the centre to the edges of the shape's cell.
  void Stamp(Shape shape, Vec3 centre, Vec3 right, Vec3 up, Ink ink);

  // `ribAt` is called with `steps + 1` values from 0 to 1.
  template <class RibAt>
  void Ribbon(Shape shape, int steps, RibAt ribAt) {
    for (int i = 0; i <= steps; ++i) AddRib(shape, ribAt(static_cast<float>(i) / steps), i > 0);
  }

  // Fills the outline that `pointAt` draws from 0 to 1. Its edge is hard: cover it with a ribbon.
  template <class PointAt>
  void Fill(Vec3 centre, Ink centreInk, Ink edgeInk, int steps, PointAt pointAt) {
    const uint32_t hub = AddSolid(centre, centreInk);
    for (int i = 0; i <= steps; ++i) {
      const uint32_t corner = AddSolid(pointAt(static_cast<float>(i) / steps), edgeInk);
      if (i > 0) indices_.insert(indices_.end(), {hub, corner - 1, corner});
    }
  }

  void Stroke(Shape shape, Vec3 from, Vec3 to, Vec3 side, Ink ink);
  // A ribbon round the ellipse with these half-axes; the top of its shape faces outwards.
  void Hoop(Shape shape, Vec3 centre, Vec3 a, Vec3 b, float halfWidth, Ink ink);
  // Enough steps for a circle of that radius to look round.
  static int StepsAround(float radius);

  // Draws what was collected and forgets it. The caller sets the depth state.
  void Flush(const glm::mat4& toClip);

 private:
  struct Vertex {
    Vec3 position;
    // On the sheet, once divided by its z.
    Vec3 place;
    Ink ink;
  };

  void AddRib(Shape shape, const Rib& rib, bool joined);
  uint32_t AddSolid(Vec3 position, Ink ink);
  void JoinLastFour();

  gl::Program program_;
  gl::Texture sheet_;
  gl::Buffer buffer_;
  gl::VertexArray array_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

// Lets a texture be seen from afar without sparkling.
void MakeMipmaps(gl::Texture& texture, int levels);

}  // namespace sb
