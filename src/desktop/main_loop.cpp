/*
 * Drives the game from SDL: each round handles waiting events, advances the world by the time that
 * has passed, draws if something changed, and sleeps until the next frame is due. Events turn into
 * entries in the input queues, which the world finds when its frame runs. In the background the
 * world and the pacing stop, and the loop mostly waits for events. Signals only set a flag, which
 * the loop checks at the start of each round.
 */
#include "desktop/main_loop.h"

#include <SDL.h>

#include <csignal>
#include <thread>

#include "desktop/app.h"
#include "desktop/frame_log.h"
#include "desktop/render/renderer.h"
#include "desktop/window.h"
#include "platform/world/input.h"
#include "platform/world/time.h"

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;
using Action = Input::Pointer::Action;

// A signal doesn't have to wake SDL's wait, so this bounds how long quitting can take in the
// background.
constexpr int kIdleMilliseconds = 100;
constexpr int kFastestFrameRate = 240;

std::atomic<bool> signalled = false;

int TargetRate() { return Time::targetFrameRate > 0 ? Time::targetFrameRate : kFastestFrameRate; }

// By position, so that the same four keys work on any keyboard layout.
Vec2 KeyboardAxes() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const auto held = [&](SDL_Scancode letter, SDL_Scancode arrow) { return keys[letter] || keys[arrow]; };
  // Opposite keys cancel out, leaving -1, 0 or 1 on each axis.
  return {held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
          held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

class MainLoop {
 public:
  MainLoop(App& app, Window& window, Renderer& renderer)
      : app_(app), window_(window), renderer_(renderer), log_(services().edition.debug) {}

  void Run() {
    ReportScreenSize();
    while (!signalled && !app_.world().quitRequested()) {
      // With no event to fill in, SDL leaves what arrived in the queue for the loop below.
      if (inBackground_) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      // Taken after the events, so neither the idle wait nor their handling counts as the frame's
      // work.
      began_ = Clock::now();
      if (!inBackground_) Advance();
      // In the background this still redraws after a window event. The mark is cleared even when
      // the window can't be seen; the next window event or frame sets it again.
      if (std::exchange(stale_, false) && window_.visible()) Draw();
      if (!inBackground_) Pace();
    }
  }

 private:
  // SDL reports the first finger on a touch screen as the mouse.
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return app_.world().RequestQuit();
      case SDL_WINDOWEVENT: return HandleWindow(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
      case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) Point(Action::Move, {event.motion.x, event.motion.y});
        return;
      case SDL_MOUSEWHEEL:
        return Point(Action::Wheel, {event.wheel.mouseX, event.wheel.mouseY},
                     event.wheel.preciseX - event.wheel.preciseY);
      case SDL_KEYDOWN:
        // Key repeats are ignored, so holding Escape goes back only once.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::backQueued = true;
        return;
    }
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    stale_ = true;
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED: return SetInBackground(false);
      case SDL_WINDOWEVENT_SIZE_CHANGED: return ReportScreenSize();
    }
  }

  void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // Without a window manager, a click brings no focus.
    if (event.state == SDL_PRESSED) SetInBackground(false);
    Point(event.state == SDL_PRESSED ? Action::Down : Action::Up, {event.x, event.y});
  }

  void Point(Action action, Vec2 inWindow, float scroll = 0) {
    // A release still gets through, so a press that began before the focus was lost can end.
    if (inBackground_ && action != Action::Up) return;
    const Box picture = Letterbox(window_.sizeInPoints());
    // From window points to canvas units by way of the picture inside its borders: with a left
    // edge at 100 and a width of 800, x = 500 lands halfway across the canvas.
    Input::pointerQueue.push_back({action, (inWindow - picture.min) / picture.size() * kCanvasSize, scroll});
  }

  void SetInBackground(bool inBackground) {
    // Losing focus and being minimised can both report the same change, and only the first may
    // act.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    app_.world().SetInBackground(inBackground);
    services().audio->SetPaused(inBackground);
    // Restarts both clocks, so the time spent away doesn't reach the world as one huge frame.
    lastFrame_ = due_ = Clock::now();
  }

  void ReportScreenSize() {
    // In pixels, unlike the pointer's points; the two differ on high-density screens.
    const glm::ivec2 size = Letterbox(window_.sizeInPixels()).size();
    app_.SetScreenSize(size.x, size.y);
  }

  void Advance() {
    const Clock::time_point now = Clock::now();
    Input::axes = KeyboardAxes();
    app_.world().Frame(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
    stale_ = true;
  }

  void Draw() {
    renderer_.Draw(window_.sizeInPixels());
    window_.Present();
    log_.Presented(app_.world().sceneName(), began_, TargetRate());
  }

  // A late frame is not made up for by hurrying the next ones.
  void Pace() {
    const int rate = TargetRate();
    // The next due time follows from the last one, not from now, so small oversleeps even out.
    // When it has already passed, now takes its place: at 60 frames a second, a frame 50 ms late
    // is followed by normal 16.7 ms gaps.
    due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due_);
  }

  App& app_;
  Window& window_;
  Renderer& renderer_;
  FrameLog log_;
  Clock::time_point began_;
  bool inBackground_ = false;
  bool stale_ = true;
  // The order matters: due_ copies lastFrame_, which must be set first.
  Clock::time_point lastFrame_ = Clock::now(), due_ = lastFrame_;
};

}  // namespace

void CatchSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // Setting a signal returns its previous handling, so ignoring it first shows whether it was
    // already ignored; if so, it stays that way. The handler only stores to an atomic, because
    // little else may be done inside one.
    if (std::signal(signal, SIG_IGN) != SIG_IGN) std::signal(signal, [](int) { signalled = true; });
  }
  std::signal(SIGPIPE, SIG_IGN);
}

void RunMainLoop(App& app, Window& window, Renderer& renderer) { MainLoop(app, window, renderer).Run(); }

}  // namespace sb
