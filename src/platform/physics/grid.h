#pragma once

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/world/math.h"

namespace sb {

// Finds the entries near a point. The cells wrap round, so the plane is endless; entries too large for a cell
// are kept aside and offered to every query. An entry may be filed with a set of bits, and a query may ask
// for entries with any of some bits only: entries are filed apart by their bits, so a query never walks past
// those it does not want. What lies beyond `kFarthest`, or is not a number, has no place and is left out.
class Grid {
 public:
  static constexpr float kCell = 1.5f;
  static constexpr float kFarthest = 1e6f;
  static bool Fits(float reach) { return reach <= kCell / 2; }
  static bool Placeable(Vec2 center, float reach) {
    return std::abs(center.x) <= kFarthest && std::abs(center.y) <= kFarthest && std::isfinite(reach);
  }

  static constexpr uint32_t kAll = ~0u;

  // Empties only the cells that were filled, so that a step with few entries costs little.
  void Clear(size_t capacity) {
    for (Shelf& shelf : shelves_) {
      for (const int slot : shelf.used) shelf.heads[slot] = -1;
      shelf.used.clear();
    }
    next_.resize(capacity);
    bits_.resize(capacity);
    large_.clear();
  }

  void Insert(int index, Vec2 center, float reach, uint32_t bits = kAll) {
    bits_[index] = bits;
    if (!Placeable(center, reach)) return;
    if (!Fits(reach)) return large_.push_back(index);
    Shelf& shelf = ShelfFor(bits);
    const int slot = Slot(Cell(center.x), Cell(center.y));
    if (shelf.heads[slot] < 0) shelf.used.push_back(slot);
    next_[index] = std::exchange(shelf.heads[slot], index);
  }

  template <class Visit>
  void ForEachSmallNear(Vec2 center, float reach, Visit visit) const {
    ForEachSmallNear(center, reach, kAll, visit);
  }

  template <class Visit>
  void ForEachSmallNear(Vec2 center, float reach, uint32_t wanted, Visit visit) const {
    if (!Placeable(center, reach)) return;
    const float span = std::min(reach + kCell / 2, (kSide - 2) * kCell / 2);
    const int left = Cell(center.x - span), right = Cell(center.x + span);
    const int near = Cell(center.y - span), far = Cell(center.y + span);
    for (const Shelf& shelf : shelves_) {
      if (shelf.used.empty() || !(shelf.bits & wanted)) continue;
      for (int y = near; y <= far; ++y) {
        for (int x = left; x <= right; ++x) {
          for (int index = shelf.heads[Slot(x, y)]; index >= 0; index = next_[index]) visit(index);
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
    if (!Placeable(center, reach)) return;
    ForEachSmallNear(center, reach, wanted, visit);
    for (const int index : large_) {
      if (bits_[index] & wanted) visit(index);
    }
  }

 private:
  static constexpr int kSide = 64;
  // The entries of one set of bits.
  struct Shelf {
    uint32_t bits;
    std::vector<int> used;
    std::array<int, kSide * kSide> heads;
  };

  static int Cell(float coordinate) {
    const float cells = coordinate * (1 / kCell);
    return static_cast<int>(cells) - (cells < 0);
  }
  static int Slot(int x, int y) { return (y & (kSide - 1)) * kSide + (x & (kSide - 1)); }

  // A game has a handful of layers, so a walk finds the shelf sooner than a map would.
  Shelf& ShelfFor(uint32_t bits) {
    for (Shelf& shelf : shelves_) {
      if (shelf.bits == bits) return shelf;
    }
    Shelf& added = shelves_.emplace_back();
    added.bits = bits;
    added.heads.fill(-1);
    return added;
  }

  std::vector<Shelf> shelves_;
  std::vector<int> next_;
  std::vector<uint32_t> bits_;
  std::vector<int> large_;
};

}  // namespace sb
