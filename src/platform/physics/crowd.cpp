#include "platform/physics/crowd.h"

namespace sb {
namespace {

// A crowd spread wider than this many cells a side is filed in larger cells.
constexpr int kMostCellsASide = 256;

}  // namespace

// Most neighbours are not touching, so this is asked first and kept small.
bool Crowd::Member::Overlaps(const Member& other) const {
  const Vec2 apart = center - other.center;
  const float touching = radius + other.radius;
  return glm::dot(apart, apart) < touching * touching && bottom <= other.top && other.bottom <= top;
}

void Crowd::Member::PushApart(Member& other) {
  const Vec2 apart = center - other.center;
  const float distance = glm::length(apart), touching = radius + other.radius;
  const Vec2 push = distance > 1e-4f ? apart * (touching / distance - 1) : Vec2(0.6f, 0.8f) * touching;
  const float mass = radius * radius, otherMass = other.radius * other.radius;
  const Vec2 share = push * (otherMass / (mass + otherMass)), otherShare = share - push;
  center += share;
  pushed += share;
  other.center += otherShare;
  other.pushed += otherShare;
}

void Crowd::Add(const Footprint& footprint, int index) {
  members_.push_back({footprint.center, footprint.radius, footprint.bottom, footprint.top, Vec2(0), index});
}

void Crowd::SortOut(std::vector<Footprint>& footprints) {
  if (members_.empty()) return;
  File();
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) PushApartFrom(y * columns_ + x, x, y);
  }
  for (const Member& member : filed_) {
    Footprint& footprint = footprints[member.footprint];
    footprint.center = member.center;
    footprint.pushed += member.pushed;
  }
}

// Cells as wide as the largest pair can reach, so that a member can touch only those in its own cell and the
// eight around it. The cells cover a square around the middle of the crowd; one who strays beyond it is filed
// in the edge cell nearest to it, which keeps every touching pair within a cell of each other, so that a
// straggler far away cannot make the whole crowd one cell.
void Crowd::File() {
  float widest = 0;
  for (const Member& member : members_) widest = std::max(widest, member.radius);
  const float cell = std::max(2 * widest, 1e-3f);
  const Vec2 middle = Middle();
  Vec2 low = middle, high = middle;
  for (const Member& member : members_) {
    low = glm::min(low, member.center);
    high = glm::max(high, member.center);
  }
  const float reach = cell * (kMostCellsASide - 1) / 2;
  low = glm::max(low, middle - reach);
  high = glm::min(high, middle + reach);
  columns_ = static_cast<int>((high.x - low.x) / cell) + 1;
  rows_ = static_cast<int>((high.y - low.y) / cell) + 1;
  cellStarts_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
  cellOf_.resize(members_.size());
  for (size_t i = 0; i < members_.size(); ++i) {
    const Vec2 at = glm::clamp((members_[i].center - low) / cell, Vec2(0), Vec2(columns_ - 1, rows_ - 1));
    cellOf_[i] = static_cast<int>(at.y) * columns_ + static_cast<int>(at.x);
    ++cellStarts_[cellOf_[i] + 1];
  }
  for (size_t cell = 1; cell < cellStarts_.size(); ++cell) cellStarts_[cell] += cellStarts_[cell - 1];
  filed_.resize(members_.size());
  for (size_t i = 0; i < members_.size(); ++i) filed_[cellStarts_[cellOf_[i]]++] = members_[i];
  // Each start has moved on to the next cell's; put them back.
  for (size_t cell = cellStarts_.size() - 1; cell > 0; --cell) cellStarts_[cell] = cellStarts_[cell - 1];
  cellStarts_[0] = 0;
}

// The median of a few members spread through the list, on each axis: where most of the crowd stands.
Vec2 Crowd::Middle() {
  constexpr size_t kSampled = 63;
  const size_t every = members_.size() / kSampled + 1;
  sampleX_.clear();
  sampleY_.clear();
  for (size_t i = 0; i < members_.size(); i += every) {
    sampleX_.push_back(members_[i].center.x);
    sampleY_.push_back(members_[i].center.y);
  }
  const auto median = [](std::vector<float>& values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
  };
  return {median(sampleX_), median(sampleY_)};
}

// Every pair once: each member meets those before it in its own cell, and all of the four neighbouring cells
// that come before this one.
void Crowd::PushApartFrom(int cellIndex, int cellX, int cellY) {
  const int begin = cellStarts_[cellIndex], end = cellStarts_[cellIndex + 1];
  if (begin == end) return;
  std::array<std::pair<int, int>, 4> earlier{};
  int neighbours = 0;
  for (const glm::ivec2 step :
       {glm::ivec2(-1, 0), glm::ivec2(-1, -1), glm::ivec2(0, -1), glm::ivec2(1, -1)}) {
    const int x = cellX + step.x, y = cellY + step.y;
    if (x < 0 || x >= columns_ || y < 0) continue;
    const int neighbour = y * columns_ + x;
    earlier[neighbours++] = {cellStarts_[neighbour], cellStarts_[neighbour + 1]};
  }
  for (int i = begin; i < end; ++i) {
    Member& mover = filed_[i];
    for (int j = begin; j < i; ++j) {
      if (mover.Overlaps(filed_[j])) mover.PushApart(filed_[j]);
    }
    for (int n = 0; n < neighbours; ++n) {
      for (int j = earlier[n].first; j < earlier[n].second; ++j) {
        if (mover.Overlaps(filed_[j])) mover.PushApart(filed_[j]);
      }
    }
  }
}

}  // namespace sb
