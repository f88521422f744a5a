/*
 * Gathers quads and ribbons, textured from one sheet of shapes, into a single triangle list.
 * Nothing reaches GL until Flush, which uploads the list, draws it in one call with premultiplied
 * blending and empties it. Triangles blend in the order they were added, so later ones lie over
 * earlier ones.
 */
#include "desktop/render/world/brush.h"

#include <cmath>
#include <stdexcept>

#include "desktop/render/bitmap.h"

namespace sb {
namespace {

constexpr int kColumns = 8, kRows = 3, kCellPixels = 128;

// cover scales the alpha but not the colour: at 1 the ink hides what is behind it, and at 0 it
// only adds light.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 sheetPlace;
layout(location = 2) in vec4 color;
layout(location = 3) in float cover;
uniform mat4 toClip;
out vec3 place;
out vec4 ink;
out float opacity;
void main() {
  gl_Position = toClip * vec4(position, 1);
  place = sheetPlace;
  ink = vec4(color.rgb, cover) * color.a;
  opacity = color.a;
})";

// On the sheet red stands for the ink's colour, and white for white.
constexpr const char* kFragmentShader = R"(
uniform sampler2D sheet;
in vec3 place;
in vec4 ink;
in float opacity;
out vec4 pixel;
void main() {
  vec4 shape = textureProj(sheet, place);
  pixel = vec4(ink.rgb * (shape.r - shape.g) + shape.g * opacity, ink.a * shape.a);
})";

gl::Texture LoadSheet(const std::string& path) {
  Bitmap sheet = RasterizeSvg(path, kCellPixels * glm::ivec2(kColumns, kRows));
  if (sheet.pixels.empty()) throw std::runtime_error("cannot read " + path);
  for (Bitmap::Pixel& pixel : sheet.pixels) {
    // Premultiplying lets the mipmaps average edges properly. Blue is left alone, as the fragment
    // shader does not read it.
    pixel.r = pixel.r * pixel.a / 255;
    pixel.g = pixel.g * pixel.a / 255;
  }
  gl::Texture texture(sheet.size, GL_RGBA, sheet.pixels.data());
  // At level 4 a cell of 128 pixels is down to 8; smaller levels would mix neighbouring shapes.
  MakeMipmaps(texture, 4);
  return texture;
}

// `across` and `down` run from 0 to 1 over the shape's cell.
Vec3 PlaceOf(Shape shape, float across, float down) {
  // The enum's order must match the sheet: value 10 is column 2 of row 1. The closing 1 is the
  // divisor for textureProj.
  const int cell = static_cast<int>(shape);
  return {(static_cast<float>(cell % kColumns) + across) / kColumns,
          (static_cast<float>(cell / kColumns) + down) / kRows, 1};
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

}  // namespace

void MakeMipmaps(gl::Texture& texture, int levels) {
  texture.SetParameter(GL_TEXTURE_MAX_LEVEL, levels);
  texture.SetParameter(GL_TEXTURE_MIN_FILTER,
                       gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  // This works on the texture bound at the moment, so no other may be bound before it.
  glGenerateMipmap(GL_TEXTURE_2D);
}

// Opacity may exceed 1 to strengthen a faint colour: alpha 0.5 at 1.3 gives 0.65, while alpha 1
// stops at 255.
Ink::Ink(Color inkColor, float opacity, float inkCover)
    : color(ToByte(inkColor.r), ToByte(inkColor.g), ToByte(inkColor.b), ToByte(inkColor.a * opacity)),
      cover(inkCover) {}

Brush::Brush(const std::string& sheetPath)
    : program_("brush", kVertexShader, kFragmentShader), sheet_(LoadSheet(sheetPath)) {
  array_.SetVertices(buffer_, 0, {{3}, {3}, {4, GL_UNSIGNED_BYTE}, {1}});
}

void Brush::Stamp(Shape shape, Vec3 centre, Vec3 right, Vec3 up, Ink ink) {
  vertices_.push_back({centre - right + up, PlaceOf(shape, 0, 0), ink});
  vertices_.push_back({centre - right - up, PlaceOf(shape, 0, 1), ink});
  vertices_.push_back({centre + right + up, PlaceOf(shape, 1, 0), ink});
  vertices_.push_back({centre + right - up, PlaceOf(shape, 1, 1), ink});
  JoinLastFour();
}

void Brush::Stroke(Shape shape, Vec3 from, Vec3 to, Vec3 side, Ink ink) {
  AddRib(shape, {from, side, ink}, false);
  AddRib(shape, {to, side, ink}, true);
}

void Brush::Hoop(Shape shape, Vec3 centre, Vec3 a, Vec3 b, float halfWidth, Ink ink) {
  Ribbon(shape, StepsAround(std::max(glm::length(a), glm::length(b))), [&](float t) {
    const Vec3 outwards = a * std::cos(2 * kPi * t) + b * std::sin(2 * kPi * t);
    return Rib{centre + outwards, Normalized(outwards) * halfWidth, ink};
  });
}

// Radius 1 gives 28 steps and radius 4 gives 56.
int Brush::StepsAround(float radius) { return std::clamp(static_cast<int>(28 * std::sqrt(radius)), 12, 72); }

void Brush::AddRib(Shape shape, const Rib& rib, bool joined) {
  // Weighting by width keeps the stripes of a tapering ribbon from zigzagging between its triangles.
  const float width = glm::length(rib.side) + 1e-4f;
  // The place's third part becomes the width, which textureProj divides out again at each pixel.
  // The added 1e-4 keeps that divisor above 0 where a ribbon ends in a point.
  vertices_.push_back({rib.middle + rib.side, PlaceOf(shape, 0.5f, 0) * width, rib.ink});
  vertices_.push_back({rib.middle - rib.side, PlaceOf(shape, 0.5f, 1) * width, rib.ink});
  // Joining takes the last four vertices, so nothing may be added between two ribs of one ribbon.
  if (joined) JoinLastFour();
}

uint32_t Brush::AddSolid(Vec3 position, Ink ink) {
  vertices_.push_back({position, PlaceOf(Shape::Disc, 0.5f, 0.5f), ink});
  // The index is for the caller's own triangles and holds until Flush empties the list.
  return vertices_.size() - 1;
}

void Brush::JoinLastFour() {
  const uint32_t first = vertices_.size() - 4;
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void Brush::Flush(const glm::mat4& toClip) {
  if (indices_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  sheet_.Bind();
  buffer_.Upload(vertices_);
  array_.SetIndices(indices_);
  program_.Set("toClip", toClip);
  array_.DrawIndexed(0, static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace sb
