/*
 * Clips a rectangle against its widget's clip box, turns what remains into triangles in one shared
 * vertex list, and merges neighbours of equal state into one draw call. A frame goes through
 * `Begin`, then `Add` with `Mark` between layers, then `Upload`, then `Draw` over ranges of calls.
 * Calls keep the order of adding, since with the depth test off later quads paint over earlier
 * ones.
 */
#include "desktop/render/quad_batch.h"

#include <fmt/core.h>

namespace sb {
namespace {

constexpr size_t kKinds = 6;
// Programs 0 to 5 serve the `Quad::Kind` of the same number. This one comes after them and reads
// the kind from the vertex.
constexpr size_t kSharedProgram = kKinds;
// As a share of the picture's area: at 1920 by 1080 a quad is large from 41472 pixels, about 204
// by 204.
constexpr float kLargeShare = 0.02f;
// Compared with the number of all calls so far, shared ones included. From then on every quad
// takes the shared shader, so that alternating sizes cannot split the batch further.
constexpr size_t kMostSpecialCalls = 48;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aShape;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBorder;
layout(location = 4) in vec4 aWedge;
out vec2 at;
out vec4 color;
out vec2 wedge;
flat out vec4 shape;
flat out vec4 border;
flat out vec2 mode;

void main() {
  gl_Position = vec4(aPlace.xy, 0.0, 1.0);
  at = aPlace.zw;
  color = aColor;
  wedge = aWedge.xy;
  shape = aShape;
  border = aBorder;
  mode = aWedge.zw;
})";

// KIND is a `Quad::Kind`, or SHARED for the shader that reads the kind from the vertex.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 at;
in vec4 color;
in vec2 wedge;
flat in vec4 shape;
flat in vec4 border;
flat in vec2 mode;
out vec4 result;

float saturate(float x) { return clamp(x, 0.0, 1.0); }

vec4 panel() {
  vec2 corner = abs(at) - shape.xy + shape.z;
  float depth = shape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0) + 0.5;
  float inside = saturate(depth - shape.w);
  return color * inside + border * (saturate(depth) - inside);
}

vec4 tinted(vec4 texel) {
  vec4 lit = texel * color;
  return vec4(mix(lit.rgb, vec3(dot(lit.rgb, vec3(0.26, 0.51, 0.1))), shape.x), lit.a);
}

float glow() {
  float left = saturate(1.0 - length(at));
  return left * left * (3.0 - 2.0 * left);
}

float swept() {
  vec2 sides = clamp(wedge + 0.5, 0.0, 1.0);
  return mix(sides.x * sides.y, max(sides.x, sides.y), mode.x);
}

void main() {
  int kind = KIND == SHARED ? int(mode.y) : KIND;
  vec4 texel = textureLod(picture, at, 0.0);
  float cover = kind == 3 ? saturate(texel.a * shape.x + shape.y)
              : kind == 4 ? glow()
              : kind == 5 ? smoothstep(0.3, 1.7, dot(at, at)) : 1.0;
  result = kind == 1 ? panel() : kind == 2 ? tinted(texel) : color * cover;
  if (KIND == SHARED) result *= swept();
})";

// A rectangle cut by four more sides has at most eight corners.
struct Polygon {
  std::array<Vec2, 10> corners;
  int count = 0;

  // Keeps the side of the line where `sign` times the coordinate is greater.
  void Cut(int axis, float limit, float sign) {
    // Positive on the side to keep, whichever way `sign` points.
    const auto depth = [&](Vec2 point) { return (point[axis] - limit) * sign; };
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % count];
      // A corner exactly on the line is kept here and fails the strict test below, so it is not
      // added twice.
      if (depth(from) >= 0) kept.corners[kept.count++] = from;
      // Adds the crossing point. With depths 3 and -1 it lies 3 / (3 + 1), or three quarters, of
      // the way along the edge.
      if (depth(from) * depth(to) < 0)
        kept.corners[kept.count++] = from + (to - from) * (depth(from) / (depth(from) - depth(to)));
    }
    *this = kept;
  }
};

Polygon Outline(const Box& area, const Pose& pose) {
  Polygon polygon;
  bool inside = true;
  for (Vec2 local : {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
    const Vec2 corner = polygon.corners[polygon.count++] = pose.center + pose.turn * local;
    inside = inside && pose.clip.Contains(corner);
  }
  // The clip box is convex, so if it contains all four corners it contains the whole quad and no
  // cut is needed.
  for (int axis = 0; axis < 2 && !inside; ++axis) {
    polygon.Cut(axis, pose.clip.min[axis], 1);
    polygon.Cut(axis, pose.clip.max[axis], -1);
  }
  return polygon;
}

// How far inside each of the sweep's two edges a point is, and whether one of them is enough.
Vec3 Wedge(Vec2 local, float sweep) {
  // Inside both edges by a full pixel everywhere, which makes the shader's sweep factor 1.
  if (sweep >= 1) return Vec3(1);
  const float angle = 2 * kPi * sweep;
  // The first edge runs through twelve o'clock and keeps the right side. At a sweep of 0.25 the
  // second value is -y, positive above the centre, so both together leave the upper right quarter.
  // Past half a turn the shown part is no longer convex, and being inside either edge is enough.
  return {local.x, -local.x * std::cos(angle) - local.y * std::sin(angle), sweep > 0.5f};
}

// The half makes the cut to whole bytes round to the nearest: 0.5 becomes 128, and 1 still 255.
glm::u8vec4 Bytes(glm::vec4 color) { return glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f; }

}  // namespace

QuadBatch::QuadBatch() {
  for (size_t kind = 0; kind <= kSharedProgram; ++kind) {
    // The fragment shader's text begins with a line break, which ends the second `#define`.
    programs_.emplace_back(
        "interface", kVertexShader,
        fmt::format("#define KIND {}\n#define SHARED {}{}", kind, kSharedProgram, kFragmentShader));
  }
  // Must match the fields of `Vertex` and the shader's locations: position and coordinates
  // together fill `aPlace`, wedge and kind fill `aWedge`.
  array_.SetVertices(buffer_, 0, {{4}, {4}, {4, GL_UNSIGNED_BYTE}, {4, GL_UNSIGNED_BYTE}, {4}});
}

void QuadBatch::Begin(glm::ivec2 pictureSize, const gl::Texture& atlas) {
  pictureSize_ = pictureSize;
  atlas_ = &atlas;
  vertices_.clear();
  calls_.clear();
  marked_ = 0;
}

bool QuadBatch::IsLarge(Vec2 size) const {
  return calls_.size() < kMostSpecialCalls &&
         size.x * size.y >= kLargeShare * pictureSize_.x * pictureSize_.y;
}

QuadBatch::State QuadBatch::StateFor(const Quad& quad) const {
  const gl::Texture* texture = quad.texture ? quad.texture : atlas_;
  // Only the shared shader applies the sweep, so a partly swept quad goes there at any size.
  if (quad.sweep < 1 || !IsLarge(quad.area.size())) return {kSharedProgram, texture, true};
  const bool opaque = quad.kind == Quad::Kind::Plain && quad.top.a >= 1 && quad.bottom.a >= 1;
  return {static_cast<size_t>(quad.kind), texture, !opaque};
}

QuadBatch::Vertex QuadBatch::VertexAt(Vec2 position, const Quad& quad, const Pose& pose) const {
  // A vector times a matrix uses the transpose, which undoes a pure rotation. Corners made by
  // clipping get their local place back this way.
  const Vec2 local = (position - pose.center) * pose.turn;
  // Pixels grow downwards and clip space upwards, so the picture's top left becomes (-1, 1). In
  // the gradient a height of 40 gives `top` at y = -20 and `bottom` at y = 20.
  return {(position / pictureSize_ - 0.5f) * Vec2(2, -2),
          quad.origin + local * quad.scale,
          quad.shape,
          Bytes(glm::mix(quad.top, quad.bottom, local.y / quad.height + 0.5f)),
          Bytes(quad.border),
          Wedge(local, quad.sweep),
          static_cast<float>(quad.kind)};
}

void QuadBatch::Add(const Quad& quad, const Pose& pose) {
  if (quad.area.empty()) return;
  const Polygon polygon = Outline(quad.area, pose);
  if (polygon.count < 3) return;
  const State state = StateFor(quad);
  // Nothing added since the last mark also means a new call, or a layer would leak into the one
  // before. Tested first, it keeps `back()` off an empty list.
  if (calls_.size() == marked_ || calls_.back().state != state)
    calls_.push_back({state, static_cast<int>(vertices_.size()), 0});

  const Vertex hub = VertexAt(polygon.corners[0], quad, pose);
  Vertex previous = VertexAt(polygon.corners[1], quad, pose);
  // A fan around the first corner, valid because the polygon is convex: five corners give three
  // triangles.
  for (int i = 2; i < polygon.count; ++i) {
    const Vertex next = VertexAt(polygon.corners[i], quad, pose);
    vertices_.insert(vertices_.end(), {hub, std::exchange(previous, next), next});
    calls_.back().count += 3;
  }
}

size_t QuadBatch::Mark() { return marked_ = calls_.size(); }

// Has to follow the last `Add` and precede `Draw`, which reads the buffer and not the list.
void QuadBatch::Upload() { buffer_.Upload(vertices_); }

void QuadBatch::Draw(size_t from, size_t to) const {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Colours are premultiplied, so the source is not multiplied by its alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Call& call : std::span(calls_).subspan(from, to - from)) {
    (call.state.blended ? glEnable : glDisable)(GL_BLEND);
    programs_[call.state.program].Use();
    call.state.texture->Bind();
    array_.Draw(GL_TRIANGLES, call.first, call.count);
  }
}

}  // namespace sb
