/*
 * Draws each visible ground tile as one square with a repeating texture that fades into the
 * background with distance. `TextureOf` finds the texture or has `Bake` paint it with the shared
 * brush, in the middle of `Draw`. Strokes already waiting in the brush would end up in that
 * texture, and `TextureTarget` must give the framebuffer back before the tile is drawn.
 */
#include "desktop/render/world/ground_pass.h"

#include "desktop/render/world/ground_patterns.h"

namespace sb {
namespace {

// A view with more different grounds than this bakes again in every frame.
constexpr size_t kTexturesKept = 3;

// Taking off the whole repeats up to the eye keeps `place` small and precise far from the origin,
// without moving the pattern: 100.2 becomes 0.2.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform mat4 toClip;
uniform vec4 tile;
uniform vec2 eye;
uniform vec2 repeat;
uniform float hazeEnd;
out vec2 place;
out vec2 fromEye;
void main() {
  vec2 ground = tile.xz + corner * tile.w;
  gl_Position = toClip * vec4(ground.x, tile.y, ground.y, 1);
  place = ground / repeat - floor(eye / repeat);
  fromEye = (ground - eye) / hazeEnd;
})";

// Compares squared distances, which saves a root. They are squared per pixel, because a square
// does not interpolate linearly across a tile.
constexpr const char* kFragmentShader = R"(
uniform sampler2D pattern;
uniform vec3 background;
uniform float hazeStart;
in vec2 place;
in vec2 fromEye;
out vec4 pixel;
void main() {
  float haze = clamp((dot(fromEye, fromEye) - hazeStart) / (1.0 - hazeStart), 0.0, 1.0);
  pixel = vec4(mix(texture(pattern, place).rgb, background, haze * (2.0 - haze)), 1);
})";

// Draws into a texture for as long as it lives.
class TextureTarget {
 public:
  explicit TextureTarget(const gl::Texture& texture) : scissored_(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    glViewport(0, 0, texture.size().x, texture.size().y);
    // A clear obeys the scissor, so a leftover one would leave part of the texture unpainted.
    glDisable(GL_SCISSOR_TEST);
  }
  TextureTarget(const TextureTarget&) = delete;
  ~TextureTarget() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous_);
    glDeleteFramebuffers(1, &framebuffer_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    if (scissored_) glEnable(GL_SCISSOR_TEST);
  }

 private:
  bool scissored_;
  GLint previous_ = 0;
  GLint viewport_[4] = {};
  GLuint framebuffer_ = 0;
};

// Looks straight down on the pattern's square.
glm::mat4 FromAbove() {
  constexpr float kScale = 2 / kPatternSide;
  // Sends 0 to 24 along x and z to -1 to 1 and drops the height: x = 6 lands at -0.5.
  return {{kScale, 0, 0, 0}, {0, 0, 0, 0}, {0, kScale, 0, 0}, {-1, -1, 0, 1}};
}

}  // namespace

GroundPass::GroundPass(Brush& brush) : brush_(brush), program_("ground", kVertexShader, kFragmentShader) {
  constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
  corners_.Upload(kCorners, GL_STATIC_DRAW);
  square_.SetVertices(corners_, 0, {{2}});
}

void GroundPass::Draw(const Viewpoint& view, Color background) {
  const Vec2 haze = view.haze();
  program_.Set("toClip", view.toClip);
  program_.Set("eye", OnGround(view.eye));
  program_.Set("background", Vec3(background.r, background.g, background.b));
  program_.Set("hazeStart", haze.x * haze.x / (haze.y * haze.y));
  program_.Set("hazeEnd", haze.y);
  for (const GroundTile* tile : GroundTile::All()) {
    const GroundMaterial& material = *tile->material;
    const Vec3 centre = tile->object().position();
    // 0.71 of the side is just over half the diagonal, so the circle covers the tile's corners.
    if (!material.texture || !view.Sees(centre, 0.71f * tile->side)) continue;
    TextureOf(*material.texture).Bind();
    // Comes after `TextureOf`, since baking draws with the brush.
    glDisable(GL_BLEND);
    program_.Set("repeat", material.texture->side / material.textureScale);
    program_.Set("tile", glm::vec4(centre, tile->side));
    square_.Draw(GL_TRIANGLE_STRIP, 0, 4);
  }
}

// `side` is no part of the key, as it only matters when drawing. The reference holds until the
// next call, which may shift the vector.
const gl::Texture& GroundPass::TextureOf(const GroundTexture& ground) {
  const std::array colors{ground.base, ground.patch, ground.accent};
  for (const Painted& painted : painted_) {
    if (painted.pattern == ground.pattern && painted.colors == colors) return painted.texture;
  }
  if (painted_.size() == kTexturesKept) painted_.erase(painted_.begin());
  return painted_.emplace_back(Painted{ground.pattern, colors, Bake(ground)}).texture;
}

gl::Texture GroundPass::Bake(const GroundTexture& ground) {
  gl::Texture texture(glm::ivec2(gl::IsSoftware() ? 1024 : 2048));
  {
    const TextureTarget target(texture);
    glClearBufferfv(GL_COLOR, 0, &ground.base.r);
    PaintPattern(brush_, ground);
    // Must happen while `target` lives, or the pattern would go to the previous framebuffer.
    brush_.Flush(FromAbove());
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) texture.SetParameter(axis, GL_REPEAT);
  MakeMipmaps(texture, 5);
  return texture;
}

}  // namespace sb
