#include "desktop/render/world_renderer.h"

namespace sb {

struct WorldRenderer::Passes {};

WorldRenderer::WorldRenderer(ModelPass&) {}
WorldRenderer::~WorldRenderer() = default;
void WorldRenderer::Draw(const Camera&) {}

}  // namespace sb
