// The yielding circles of one step, kept apart: each pair that overlaps is pushed apart once, the smaller one
// the farther. Only the physics step uses this.
#pragma once

#include <vector>

#include "platform/physics/footprint.h"
#include "platform/physics/grid.h"

namespace sb {

class Crowd {
 public:
  // Whether a footprint belongs to the crowd rather than to the solids that have the last word.
  static bool Joins(const Footprint& footprint) {
    return footprint.yields && footprint.round() && Grid::Fits(footprint.reach) &&
           Grid::Placeable(footprint.center, footprint.reach);
  }

  void Clear() { members_.clear(); }
  void Add(const Footprint& footprint, int index);
  // Pushes the members apart, then moves their footprints and adds to what the footprints were pushed.
  void SortOut(std::vector<Footprint>& footprints);

 private:
  // What a member is as it comes in.
  struct Member {
    Vec2 center;
    float radius, bottom, top;
    int footprint;
  };
  // What the pushing reads and writes, packed small and filed by cell, so that neighbours lie together in
  // memory: the crowd is most of the work of a step.
  struct Filed {
    Vec2 center;
    float radius, mass;
  };

  void File();
  Vec2 Middle();
  template <bool kOneHeight>
  void PushApartFrom(int cellIndex, int cellX, int cellY);
  template <bool kOneHeight>
  void PushApartWithin(int mover, int begin, int end, Filed& moving, Vec2& movedBy);

  std::vector<Member> members_;
  std::vector<Filed> filed_;
  std::vector<Vec2> pushed_;
  std::vector<int> filedFrom_;  // which member each filed one is
  std::vector<float> sampleX_, sampleY_;
  std::vector<int> cellOf_, cellStarts_;
  int columns_ = 0, rows_ = 0;
  // Whether every member spans a height that every other shares, as a crowd on the ground does.
  bool oneHeight_ = true;
};

}  // namespace sb
