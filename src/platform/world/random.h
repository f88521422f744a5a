// Seeded chance. The rules draw only from `Chance()`, decoration only from `Looks()`, so a seed replays
// a run exactly whether it is drawn or not.
#pragma once

#include <deque>
#include <initializer_list>
#include <iterator>

#include "platform/world/math.h"

namespace sb {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  // From `min` up to but not including `max`; an empty range gives `min`.
  int Int(int min, int max);
  float Float(float min, float max);
  // A whole number from 1 to 100.
  int Percent() { return Int(1, 101); }
  Vec3 InUnitSphere();

  // One entry of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

  // For tests: the next `Int` draws return these, whatever their range.
  void Script(std::initializer_list<int> rolls) { scripted_.insert(scripted_.end(), rolls); }

 private:
  uint64_t Next();

  uint64_t state_;
  std::deque<int> scripted_;
};

Random& Chance();
Random& Looks();

}  // namespace sb
