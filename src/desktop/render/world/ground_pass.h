#pragma once

#include "desktop/render/world/brush.h"
#include "desktop/render/world/viewpoint.h"
#include "platform/visual/ground.h"

namespace sb {

// Draws the ground tiles. A ground's pattern is painted once, when first seen, into a texture that repeats.
class GroundPass {
 public:
  explicit GroundPass(Brush& brush);

  // The brush must be empty.
  void Draw(const Viewpoint& view, Color background);

 private:
  struct Painted {
    GroundTexture::Pattern pattern;
    std::array<Color, 3> colors;
    gl::Texture texture;
  };

  const gl::Texture& TextureOf(const GroundTexture& ground);
  gl::Texture Bake(const GroundTexture& ground);

  Brush& brush_;
  gl::Program program_;
  gl::Buffer corners_;
  gl::VertexArray square_;
  // The most recently painted comes last.
  std::vector<Painted> painted_;
};

}  // namespace sb
