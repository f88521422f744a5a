// What a crowd costs: the endless stage with a crowd of a given size kept alive and chasing a mage who walks
// a circle and cannot die, with every spell casting, drops falling and the record saving as in play. Some
// simulated seconds settle the crowd, the next are measured.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sb {

class Rig;

struct BenchOptions {
  // Radians a second: she turns once in about eighteen seconds.
  static constexpr float kTurnRate = 0.35f;

  int enemies = 1000;
  // Also draws every frame off screen, as the window would.
  bool draw = false;
  // Game seconds.
  double settleSeconds = 10, measuredSeconds = 10;
};

// `enemies` is the mean alive; the costs are wall-clock milliseconds, a frame's taking in its drawing when
// drawn, and `cpuMsPerSimulatedSecond` what the game's thread ran on a core in them. Every frame of the
// measured `simulatedSeconds` is timed, also the `panelFrames` in which she answers a panel, so that
// `timedSeconds`, the game time of the frames timed, is all of them; `casts` counts each spell's casts in
// them and `spellsCasting` the spells that cast or kept a cast out. `peakRssMb` is the most memory the
// process has held; `firstRssMb`, `middleRssMb` and `lastRssMb` are what it holds as the measured seconds
// begin, half-way and at their end; `drawCalls` is the most in any measured frame. Throws if the run cannot
// be entered or does not go on. `reference` is what the same crowd costs bare (see reference_crowd.h),
// measured for as long right after.
nlohmann::json RunBench(Rig& rig, const BenchOptions& options);

}  // namespace sb
