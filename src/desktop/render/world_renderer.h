#pragma once

#include <memory>
#include <string>

namespace sb {

class Camera;
class ModelPass;

// Draws what a camera sees: ground, decals, props and models, auras, particles and cloud. It needs a current
// GL context for all of its life, and makes its shaders and textures when constructed.
class WorldRenderer {
 public:
  // Throws if the sprite sheet in the assets folder cannot be read.
  WorldRenderer(ModelPass& models, const std::string& assetFolder);
  ~WorldRenderer();

  // Into the current framebuffer and viewport, over whatever is there: only depth is cleared. Far ground
  // fades into the camera's background colour. Leaves the depth test off and blending on, for premultiplied
  // alpha.
  void Draw(const Camera& camera);

 private:
  struct Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace sb
