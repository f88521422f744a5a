// The beats of the short scenes after each boss: the toys of the story on the ground of their stage, and what
// each does as its caption appears.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/visual/camera.h"
#include "platform/visual/ground.h"

namespace sb {

// One caption, and what the toys start doing as it appears.
struct Beat {
  std::string caption;
  std::function<void()> action = {};
};

// What a scene's beats work on. They run long after the builder has returned, so they keep copies of this
// and pointers to their toys; their tweens and waits run on `reel`.
struct Set {
  Component* reel;
  std::shared_ptr<GroundMaterial> ground;
  Camera* camera;
};

// Sets the toys of the scene after that stage's boss, 1 to 5, on the ground and returns its beats in turn.
std::vector<Beat> StoryBeats(int stage, const Set& set);

}  // namespace sb
