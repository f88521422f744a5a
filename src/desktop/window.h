// The window and its OpenGL ES 3.0 context, which is current for as long as the window lives.
#pragma once

#include <memory>

#include "desktop/render/bitmap.h"

struct SDL_Window;

namespace sb {

class Window {
 public:
  enum class Mode {
    Desktop,    // portrait, resizable, as tall as fits
    Offscreen,  // 540 x 960; needs no display
  };

  // Throws if there is no display or no usable OpenGL.
  explicit Window(Mode mode);

  glm::ivec2 sizeInPixels() const;
  // What mouse positions are measured in: fewer than pixels on a dense screen.
  glm::ivec2 sizeInPoints() const;
  // Neither hidden nor minimised.
  bool visible() const;

  void SetIcon(Bitmap icon);
  void Present();

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace sb
