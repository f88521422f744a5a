// What the campaign does at home between attempts, by taps alone: the free spins, the shop's rewarded ads and
// free reward, every upgrade that the gold and gems will buy, and a few ads for the upgrades that they will
// not.
#pragma once

#include <cstdint>

#include "playtest/pilot.h"

namespace sb {

// How the last attempt went, which says what she needs most.
enum class Lesson { None, SheFell, TheKingStood };

struct Preparation {
  // Attempts lost on this stage in a row: the more, the more ads she sits through.
  int failures = 0;
  Lesson lesson = Lesson::None;
};

// From the home scene with nothing open, back to it.
void Prepare(Pilot& pilot, const Preparation& preparation);

}  // namespace sb
