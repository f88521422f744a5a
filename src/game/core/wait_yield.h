#pragma once

#include "platform/world/routine.h"

namespace sb {

// The waits of routines that tick in a loop. They are plain values, so waiting allocates nothing.
struct WaitYield {
  static constexpr Wait WaitForEndOfFrame = EndOfFrame();
  static constexpr Wait WaitForSeconds(float seconds) { return Seconds(seconds); }
  static constexpr Wait WaitForSecondsRealtime(float seconds) { return RealSeconds(seconds); }
};

}  // namespace sb
