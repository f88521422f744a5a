#include "desktop/render/world_renderer.h"

namespace sb {

struct WorldRenderer::Passes {};

WorldRenderer::WorldRenderer(ModelPass&, const std::string&) {}
WorldRenderer::~WorldRenderer() = default;
void WorldRenderer::Draw(const Camera&) {}

}  // namespace sb
