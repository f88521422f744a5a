/*
 * Opens an SDL window with an OpenGL ES 3.0 context, on the desktop or offscreen. Construction
 * runs in a strict order: hints, video subsystem, context attributes, window, context. Each step
 * relies on the one before, and a failed one throws with SDL's own error text.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "desktop/quiet.h"

namespace sb {
namespace {

constexpr glm::ivec2 kOffscreenSize{540, 960};
constexpr glm::ivec2 kSmallestSize{216, 384};
constexpr int kRoomForTitleBar = 64;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

glm::ivec2 TallestThatFits() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kOffscreenSize;
  // The largest 9:16 shape in whole units. A usable area of 1920 x 1040 gives min(61, 213) = 61
  // units, so 549 x 976. The smallest size has the same shape, so the limit does not distort it.
  const int unit = std::min((desktop.h - kRoomForTitleBar) / 16, desktop.w / 9);
  return glm::max(unit * glm::ivec2(9, 16), kSmallestSize);
}

SDL_Window* Open(Window::Mode mode) {
  const Quiet quiet;
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const glm::ivec2 size = mode == Window::Mode::Desktop ? TallestThatFits() : kOffscreenSize;
  SDL_Window* window =
      SDL_CreateWindow("Spellbloom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  return window;
}

}  // namespace

Window::Video::Video(Mode mode) {
  const Quiet quiet;
  // Keeps SDL from catching SIGINT and SIGTERM and turning them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that gives the window focus also reaches the game as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // EGL reports a failure, where GLX ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Left to itself, SDL answers a missing display with a window that nobody can see.
  if (mode == Mode::Desktop) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  // The override priority beats a driver named in the environment, which the plain hint above
  // gives way to.
  if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The members are built in the order of their declaration and destroyed in reverse: the context,
// then the window, then the video subsystem. Reordering them in the class would break this.
// Creating the context also makes it current.
Window::Window(Mode mode)
    : video_(mode),
      window_(Open(mode), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) Fail("no usable OpenGL ES 3.0");
  // Makes Present wait for the screen's refresh.
  SDL_GL_SetSwapInterval(1);
  // Otherwise an input method may take WASD for typing.
  SDL_StopTextInput();
}

glm::ivec2 Window::sizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 Window::sizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

// A window covered by others still counts as visible.
bool Window::visible() const {
  return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Window::SetIcon(Bitmap icon) {
  if (icon.pixels.empty()) return;
  // The surface borrows the icon's pixels, four bytes each, without copying them. They belong to
  // the parameter, which outlives the surface, and SDL keeps its own copy for the window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                            icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace sb
