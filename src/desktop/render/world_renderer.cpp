/*
 * Draws a frame in an order that the passes depend on: ground first, then shadows and marks on it,
 * then models, then see-through lights. One brush gathers the strokes and is flushed once before
 * the models and once after them. ScatterProps has to run before both the first flush and the
 * model pass, since it feeds both.
 */
#include "desktop/render/world_renderer.h"

#include "desktop/render/world/ground_pass.h"
#include "desktop/render/world/props.h"
#include "desktop/render/world/strokes.h"
#include "platform/visual/camera.h"

namespace sb {

// `brush` is declared before `ground` because members are built in that order and `ground` is
// given the brush.
struct WorldRenderer::Passes {
  Passes(ModelPass& modelPass, const std::string& assetFolder)
      : models(modelPass), brush(assetFolder + "/effects/sprites.svg"), ground(brush) {}

  void DrawGround(const Viewpoint& view, Color background) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys the depth mask, so writing must be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    ground.Draw(view, background);
  }

  // Also flushes the prop shadows already in the brush. Without a depth test the marks cannot
  // flicker against the ground they lie on.
  void DrawMarks(const Viewpoint& view) {
    glDisable(GL_DEPTH_TEST);
    PaintGusts(brush, view);
    PaintDecals(brush, view);
    Flush(view);
  }

  // Models hide what is behind them, but strokes write no depth and so do not cut each other off.
  void DrawLights(const Viewpoint& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    PaintAuras(brush, view);
    PaintParticles(brush, view);
    PaintClouds(brush, view);
    Flush(view);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
  }

  // A driver finishes a shader only when it first draws with it in a given state. An unseen stroke makes that
  // happen with the first frame rather than with the first spell.
  void Flush(const Viewpoint& view) {
    if (!warm) StampFacing(brush, view, Shape::Disc, view.eye + 5.f * view.forward, 0.1f, 0, kClear);
    brush.Flush(view.toClip);
  }

  ModelPass& models;
  Brush brush;
  GroundPass ground;
  bool warm = false;
};

WorldRenderer::WorldRenderer(ModelPass& models, const std::string& assetFolder)
    : passes_(std::make_unique<Passes>(models, assetFolder)) {}

// Defined here, where `Passes` is complete, as the unique_ptr must delete it.
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Draw(const Camera& camera) {
  const glm::mat4 toView = camera.View(), projection = camera.Projection();
  const Viewpoint view(toView, projection, Time::now);
  passes_->DrawGround(view, camera.background);
  ScatterProps(passes_->models, passes_->brush, view);
  passes_->DrawMarks(view);
  passes_->models.Draw(toView, projection);
  passes_->DrawLights(view);
  // Set only after both flushes, so the shader is warmed with the depth test off and on.
  passes_->warm = true;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace sb
