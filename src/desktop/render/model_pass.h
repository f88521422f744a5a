// Draws the toys: one instanced call for each kind in view, and one for all their shadows.
#pragma once

#include <memory>

#include "desktop/models/model_library.h"
#include "platform/visual/motion.h"

namespace sb {

class ToyPainter;

// A model that belongs to no object, such as a tuft of grass.
struct PropInstance {
  Symbol model;
  Vec3 position{0};
  float yaw = 0;
  float size = 1;
  // How far the wind moves its top, along the world's x and z.
  Vec2 sway{0};
  bool shadow = true;
};

// Needs a current GL context for all its life, and a target with a depth buffer. Every drawing call sets the
// state it needs, and leaves depth test and depth writes on, blending and face culling off.
class ModelPass {
 public:
  // The library must outlive the pass.
  explicit ModelPass(const ModelLibrary& library);
  ~ModelPass();

  // Queues a prop for the next `Draw` only. Unknown models and those out of view are left out.
  void AddProp(const PropInstance& prop);

  // Draws the shadows, then every live `Model` and the queued props, into the current viewport. Call it after
  // the ground and its marks, and before anything see-through. Returns the number of draw calls.
  int Draw(const glm::mat4& view, const glm::mat4& projection);

  // Clears the current viewport to transparent and fits the model's three-quarter view into it. False for an
  // unknown model.
  bool DrawPortrait(Symbol model, float darkness = 0);

 private:
  const ModelLibrary& library_;
  std::unique_ptr<ToyPainter> painter_;
  std::vector<PropInstance> props_;
};

}  // namespace sb
