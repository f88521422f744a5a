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
  // Packed small and filed by cell, so that neighbours lie together in memory: the crowd is most of the
  // work of a step.
  struct Member {
    Vec2 center;
    float radius, bottom, top;
    Vec2 pushed{0};
    int footprint;

    bool Overlaps(const Member& other) const;
    // Moves both, the smaller the farther.
    void PushApart(Member& other);
  };

  void File();
  Vec2 Middle();
  void PushApartFrom(int cellIndex, int cellX, int cellY);

  std::vector<Member> members_, filed_;
  std::vector<float> sampleX_, sampleY_;
  std::vector<int> cellOf_, cellStarts_;
  int columns_ = 0, rows_ = 0;
};

}  // namespace sb
