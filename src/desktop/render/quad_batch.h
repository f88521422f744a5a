// Collects the interface's rectangles in order, and draws them in few calls.
//
// Small ones of every kind share one shader, so that a crowd of labels is one call. Large ones get a shader
// that does only what they need, because without a GPU their pixels are most of a frame's cost.
#pragma once

#include <vector>

#include "desktop/render/gl.h"
#include "platform/ui/rect.h"

namespace sb {

// Where a widget lies in the picture. Its local space is in pixels from its centre, y growing downwards.
struct Pose {
  Vec2 center;
  glm::mat2 turn;
  Box clip;
};

struct Quad {
  enum class Kind { Plain, Panel, Picture, Letter, Glow, Vignette };

  Kind kind;
  // The part to draw, in local space.
  Box area;
  // The shader's coordinates are `origin + local * scale`.
  Vec2 origin{0}, scale{1};
  // Panel: half width, half height, radius, border. Picture: greyness. Letter: factor and offset from field
  // to coverage.
  glm::vec4 shape{0};
  // Premultiplied. The colour runs from `top` to `bottom` over `height`, about the local origin.
  glm::vec4 top{1}, bottom{1}, border{0};
  float height = 1;
  // The share of a full turn that is shown, clockwise from twelve o'clock.
  float sweep = 1;
  const gl::Texture* texture = nullptr;
};

class QuadBatch {
 public:
  QuadBatch();

  void Begin(glm::ivec2 pictureSize, const gl::Texture& atlas);
  void Add(const Quad& quad, const Pose& pose);
  // Whether a quad of that size gets a shader of its own.
  bool IsLarge(Vec2 size) const;

  // Ends the current call, and returns its number as a bound for `Draw`.
  size_t Mark();
  void Upload();
  void Draw(size_t from, size_t to) const;

 private:
  struct Vertex {
    Vec2 position, coordinates;
    glm::vec4 shape;
    glm::u8vec4 color, border;
    Vec3 wedge;
    float kind;
  };
  struct State {
    size_t program;
    const gl::Texture* texture;
    bool blended;
    bool operator==(const State&) const = default;
  };
  struct Call {
    State state;
    int first, count;
  };

  State StateFor(const Quad& quad) const;
  Vertex VertexAt(Vec2 position, const Quad& quad, const Pose& pose) const;

  std::vector<gl::Program> programs_;
  gl::Buffer buffer_;
  gl::VertexArray array_;

  Vec2 pictureSize_{1};
  const gl::Texture* atlas_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<Call> calls_;
  size_t marked_ = 0;
};

}  // namespace sb
