#pragma once

#include <cstdint>

namespace sb {

// The frame clock. Only `scale` and `targetFrameRate` are for the game to write.
struct Time {
  static constexpr float kStep = 0.02f;
  static constexpr float kLongestFrame = 0.1f;

  // Game seconds per real second; every scene starts at 1.
  static inline float scale = 1;
  static inline int targetFrameRate = 60;

  // Game seconds this frame covers; inside a physics step, the step's length.
  static inline float delta = 0;
  static inline float realDelta = 0;
  static inline double now = 0;
  static inline double realNow = 0;
  static inline uint64_t frame = 0;

  // Physics steps run so far, and how far (0..1) the frame has got towards the next one.
  static inline uint64_t step = 0;
  static inline float stepFraction = 0;
};

}  // namespace sb
