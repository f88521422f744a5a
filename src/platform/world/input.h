#pragma once

#include <vector>

#include "platform/world/math.h"

namespace sb {

// What the player's hands are doing. The host writes it; the game reads `axes` and `backPressed`.
struct Input {
  struct Pointer {
    enum class Action { Down, Move, Up, Wheel };
    Action action;
    Vec2 at;           // in canvas units
    float scroll = 0;  // wheel notches, positive towards the end of a list
  };

  // The keyboard's "Horizontal" (x) and "Vertical" (y, up is positive) axes, each -1..1.
  static inline Vec2 axes{0};
  // True during the one frame in which the back key went down.
  static inline bool backPressed = false;
  // Set in that frame by what the press closed, so that it closes nothing else and counts for nothing more.
  static inline bool backTaken = false;

  // Waiting for the next frame.
  static inline std::vector<Pointer> pointerQueue;
  static inline bool backQueued = false;
};

}  // namespace sb
