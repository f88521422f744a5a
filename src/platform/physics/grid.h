#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/world/math.h"

namespace sb {

// Finds the entries near a point. The cells wrap round, so the plane is endless; entries too large for a cell
// are kept aside and offered to every query. An entry may be filed with a set of bits, and a query may ask
// for entries with any of some bits only, which it then sorts out without a look at the entries themselves.
class Grid {
 public:
  static constexpr float kCell = 1.5f;
  static bool Fits(float reach) { return reach <= kCell / 2; }

  static constexpr uint32_t kAll = ~0u;

  void Clear(size_t capacity) {
    heads_.fill(-1);
    next_.resize(capacity);
    bits_.resize(capacity);
    large_.clear();
  }

  void Insert(int index, Vec2 center, float reach, uint32_t bits = kAll) {
    bits_[index] = bits;
    if (!Fits(reach)) return large_.push_back(index);
    next_[index] = std::exchange(heads_[Slot(Cell(center.x), Cell(center.y))], index);
  }

  template <class Visit>
  void ForEachSmallNear(Vec2 center, float reach, Visit visit) const {
    ForEachSmallNear(center, reach, kAll, visit);
  }

  template <class Visit>
  void ForEachSmallNear(Vec2 center, float reach, uint32_t wanted, Visit visit) const {
    const float span = std::min(reach + kCell / 2, (kSide - 2) * kCell / 2);
    const int left = Cell(center.x - span), right = Cell(center.x + span), far = Cell(center.y + span);
    for (int y = Cell(center.y - span); y <= far; ++y) {
      for (int x = left; x <= right; ++x) {
        for (int index = heads_[Slot(x, y)]; index >= 0; index = next_[index]) {
          if (bits_[index] & wanted) visit(index);
        }
      }
    }
  }

  template <class Visit>
  void ForEachNear(Vec2 center, float reach, Visit visit) const {
    ForEachNear(center, reach, kAll, visit);
  }

  template <class Visit>
  void ForEachNear(Vec2 center, float reach, uint32_t wanted, Visit visit) const {
    ForEachSmallNear(center, reach, wanted, visit);
    for (const int index : large_) {
      if (bits_[index] & wanted) visit(index);
    }
  }

 private:
  static constexpr int kSide = 64;
  static int Cell(float coordinate) {
    const float cells = coordinate * (1 / kCell);
    return static_cast<int>(cells) - (cells < 0);
  }
  static int Slot(int x, int y) { return (y & (kSide - 1)) * kSide + (x & (kSide - 1)); }

  std::array<int, kSide * kSide> heads_;
  std::vector<int> next_;
  std::vector<uint32_t> bits_;
  std::vector<int> large_;
};

}  // namespace sb
