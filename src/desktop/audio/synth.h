// The synthesiser. The same score always gives the same samples, and any thread may call it.
#pragma once

#include <cstdint>
#include <vector>

#include "desktop/audio/score.h"

namespace sb {

inline constexpr int kSampleRate = 32000;
inline constexpr float kFullScale = 32767;

// Left and right in turn.
using Samples = std::vector<int16_t>;

Samples Synthesise(const Score& score);

}  // namespace sb
