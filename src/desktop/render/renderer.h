// Draws the current world as a 9 : 16 picture. It needs a window's context for all of its life.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "desktop/render/bitmap.h"
#include "platform/ui/rect.h"

namespace sb {

// The largest 9 : 16 box that fits in the middle of a window, on whole pixels.
Box Letterbox(glm::ivec2 windowSize);

class Renderer {
 public:
  // Smooth edges take multisampling, which is dear without a GPU.
  enum class Edges { Smooth, SmoothIfCheap };

  // Throws if a font, a model or a shader is unusable.
  Renderer(const std::string& assetFolder, Edges edges);
  ~Renderer();

  // Into the window, between bars.
  void Draw(glm::ivec2 windowSize);
  Bitmap Capture(glm::ivec2 size);
  // Each picture also makes, for a moment, a little of what the scene's hidden panels will need; this stays
  // true until all of it is made or there is no more room for it.
  bool warming() const;

  // What could not be drawn as asked since the last call, a line for each.
  std::set<std::string> TakeProblems();

 private:
  class Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace sb
