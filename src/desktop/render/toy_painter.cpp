/*
 * Collects toys and shadow ovals, then draws each distinct toy with one instanced call. Add copies
 * a look into the toy's batch and lists the toy in due_; Flush draws the shadows, then the listed
 * batches, and empties both. Batches and their baked meshes live on for later pictures. They are
 * found by the toy's address, which must therefore go on meaning the same toy.
 */
#include "desktop/render/toy_painter.h"

#include <glm/gtc/matrix_access.hpp>

#include "desktop/render/first_use.h"

namespace sb {
namespace {

// Swung turns a vector about the unit axis hinge.xyz, and hinge.w picks which of the eight swings,
// in degrees, gives the angle. In Crumbled, t = 0 changes nothing; at t = 1 the pivot is 2.8 times
// as far out, its height is 0 and the part has shrunk to nothing. Outline parts end with their own
// colour, whatever the tint, flash or darkness.
constexpr char kToyVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 pivot;
layout(location = 3) in vec4 hinge;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 finish;  // unshaded, eye, glinting, outline
layout(location = 6) in vec4 rowX;
layout(location = 7) in vec4 rowY;
layout(location = 8) in vec4 rowZ;
layout(location = 9) in vec4 firstSwings;
layout(location = 10) in vec4 lastSwings;
layout(location = 11) in vec3 tint;
layout(location = 12) in vec4 effects;  // darkness, flash, crumble, gleam
uniform mat4 viewProjection;
uniform vec3 sun;
flat out vec3 paint;
out float light;

vec3 Swung(vec3 v, float sine, float cosine) {
  vec3 aside = cross(hinge.xyz, v);
  return v + aside * sine + cross(hinge.xyz, aside) * (1. - cosine);
}

vec3 Crumbled(vec3 fromPivot) {
  float t = effects.z;
  vec3 flung = vec3(pivot.x, 0., pivot.z) * (1. + 1.8 * t * (2. - t));
  flung.y = pivot.y * (1. + 1.6 * t - 2.6 * t * t);
  return flung + fromPivot * (1. - .5 * t - .5 * t * t);
}

vec3 Paint() {
  float grey = dot(color.rgb, vec3(.3, .55, .15));
  vec3 ashen = mix(mix(vec3(.16, .11, .26), vec3(.66, .56, .76), grey), color.rgb, .24);
  vec3 own = mix(color.rgb, mix(ashen, vec3(1., .2 + .4 * grey, .15) * min(1., .75 + grey), finish.y), effects.x) * tint;
  float sweep = position.x * .9 + position.y * .6 + 1.2 - 3.4 * effects.w;
  float gleam = finish.z * max(0., .7 - 1.6 * abs(sweep));
  return mix(mix(own, vec3(1.), max(effects.y, gleam)), color.rgb, finish.w);
}

void main() {
  float angle = radians(dot(firstSwings, vec4(equal(hinge.wwww, vec4(0, 1, 2, 3)))) +
                        dot(lastSwings, vec4(equal(hinge.wwww, vec4(4, 5, 6, 7)))));
  float sine = sin(angle), cosine = cos(angle);
  vec4 posed = vec4(Crumbled(Swung(position - pivot, sine, cosine)), 1.);
  gl_Position = viewProjection * vec4(dot(rowX, posed), dot(rowY, posed), dot(rowZ, posed), 1.);

  vec3 facing = Swung(normal, sine, cosine) * mat3(rowX.xyz, rowY.xyz, rowZ.xyz);
  light = mix(dot(normalize(facing), sun), .6, max(finish.x, effects.y));
  paint = Paint();
}
)";

// Light below 0.16 gives full shade and above 0.23 the plain paint; a highlight starts near 0.85.
// The 0.6 that the vertex shader gives unshaded parts falls between, so they show their paint
// unchanged.
constexpr char kToyFragment[] = R"(
flat in vec3 paint;
in float light;
out vec4 pixel;

void main() {
  // Shade deepens a colour, where plain darkening would grey it.
  vec3 shaded = paint * mix(vec3(.66, .6, .7) + .22 * paint * paint, vec3(1.), clamp(light * 16. - 2.6, 0., 1.));
  pixel = vec4(shaded + (1. - shaded) * paint * clamp(light * 2.6 - 2.2, 0., .4), 1.);
}
)";

// The corners come from gl_VertexID alone: 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1, 1), in
// strip order.
constexpr char kShadowVertex[] = R"(
layout(location = 0) in vec4 oval;
layout(location = 1) in float strength;
uniform mat4 viewProjection;
out vec2 corner;
flat out float opacity;

void main() {
  corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2. - 1.;
  opacity = strength;
  vec2 ground = oval.xy + corner * oval.zw;
  gl_Position = viewProjection * vec4(ground.x, 0., ground.y, 1.);
}
)";

constexpr char kShadowFragment[] = R"(
in vec2 corner;
flat in float opacity;
out vec4 pixel;

void main() { pixel = vec4(.1, .07, .2, 1.) * opacity * clamp(5. - 5. * dot(corner, corner), 0., 1.); }
)";

// The light keeps to the viewer's upper left, so that faces are lit from every camera.
Vec3 SunFor(const glm::mat4& view) {
  // The transpose of a rotation undoes it, which takes this direction from the camera's space to
  // the world's. It holds only while the view does not scale.
  return glm::transpose(glm::mat3(view)) * glm::normalize(Vec3(-0.46f, 0.56f, -0.69f));
}

}  // namespace

ToyPainter::Mesh::Mesh(const ToyMesh& baked, const gl::Buffer& instances)
    : indices(static_cast<int>(baked.indices.size())) {
  vertices.Upload(baked.vertices, GL_STATIC_DRAW);
  array.SetVertices(vertices, 0, {{3}, {3}, {3}, {4}, {4}, {4}});
  // These follow the order of Instance's fields and the shader's locations 6 to 12, with the eight
  // swings split into two fours. All three have to change together.
  array.SetInstances(instances, 6, {{4}, {4}, {4}, {4}, {4}, {3}, {4}});
  array.SetIndices(baked.indices);
}

ToyPainter::ToyPainter()
    : toyProgram_("toy", kToyVertex, kToyFragment), shadowProgram_("shadow", kShadowVertex, kShadowFragment) {
  shadowArray_.SetInstances(shadowBuffer_, 0, {{4}, {1}});
}

void ToyPainter::Add(const Toy& toy, const ToyLook& look, float pixelsPerUnit) {
  Batch& batch = batches_[&toy];
  // DrawBatch empties the instances, so an empty list means the toy is not in due_ yet, and it is
  // listed once however often it is added.
  if (batch.instances.empty()) due_.push_back(&toy);
  batch.pixelsPerUnit = std::max(batch.pixelsPerUnit, pixelsPerUnit);
  const glm::mat4& matrix = look.placement;
  // The fourth row is dropped, as the shader takes it to be 0, 0, 0, 1.
  batch.instances.push_back({.rows = {glm::row(matrix, 0), glm::row(matrix, 1), glm::row(matrix, 2)},
                             .swings = look.pose.swings,
                             .tint = {look.tint.r, look.tint.g, look.tint.b},
                             .darkness = look.darkness,
                             .flash = look.flash,
                             .crumble = look.pose.crumble,
                             .gleam = look.gleam});
}

void ToyPainter::Flush(const glm::mat4& view, const glm::mat4& projection) {
  // Shadows are drawn without a depth test, so they must come before the toys that should cover
  // them.
  DrawShadows(projection * view);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  toyProgram_.Set("viewProjection", projection * view);
  toyProgram_.Set("sun", SunFor(view));
  for (const Toy* toy : due_) DrawBatch(*toy, batches_.at(toy));
  due_.clear();
  glDisable(GL_CULL_FACE);
}

void ToyPainter::DrawShadows(const glm::mat4& viewProjection) {
  if (shadows_.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shadowProgram_.Set("viewProjection", viewProjection);
  shadowBuffer_.Upload(shadows_);
  shadowArray_.Draw(GL_TRIANGLE_STRIP, 0, 4, static_cast<int>(shadows_.size()));
  shadows_.clear();
}

void ToyPainter::DrawBatch(const Toy& toy, Batch& batch) {
  constexpr float kAllowedStretch = 1.35f;
  // A mesh may be stretched 1.35 times before the next is taken: 36 serves up to 48.6 pixels per
  // unit, and 50 gets 58. Beyond the last step the finest mesh serves.
  size_t level = 0;
  while (level + 1 < kDetails.size() && kDetails[level] * kAllowedStretch < batch.pixelsPerUnit) ++level;
  std::optional<Mesh>& mesh = batch.meshes[level];
  if (!mesh) {
    const FirstUse::Timer timer(&FirstUse::meshes);
    mesh.emplace(Bake(toy, kDetails[level]), batch.buffer);
  }

  batch.buffer.Upload(batch.instances);
  mesh->array.DrawIndexed(0, mesh->indices, static_cast<int>(batch.instances.size()));
  batch.instances.clear();
  // Without this, one close-up would keep the toy on a fine mesh in every later picture.
  batch.pixelsPerUnit = 0;
}

}  // namespace sb
