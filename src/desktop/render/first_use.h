// What the renderer makes the first time something is shown: meshes, glyphs and pictures. A frame pays for it
// at once, so it is tallied for the frame log.
#pragma once

#include <chrono>

namespace sb {

struct FirstUse {
  int meshes = 0, glyphs = 0, pictures = 0;
  std::chrono::steady_clock::duration spent{};

  // Adds the time from its making to its end to the tally.
  class Timer {
   public:
    explicit Timer(int FirstUse::*count);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

   private:
    std::chrono::steady_clock::time_point start_;
  };
};

// Since the frame log last took it.
inline FirstUse firstUse;

inline FirstUse::Timer::Timer(int FirstUse::*count) : start_(std::chrono::steady_clock::now()) {
  ++(firstUse.*count);
}
inline FirstUse::Timer::~Timer() { firstUse.spent += std::chrono::steady_clock::now() - start_; }

}  // namespace sb
