#include "platform/physics/crowd.h"

namespace sb {
namespace {

// A crowd spread wider than this many cells a side is filed in larger cells.
constexpr int kMostCellsASide = 256;
// Cells are split into columns this narrow, so that a member meets fewer of those it cannot reach.
constexpr int kColumnsACell = 2;

}  // namespace

void Crowd::Add(const Footprint& footprint, int index) {
  members_.push_back({footprint.center, footprint.radius, footprint.bottom, footprint.top, index});
}

void Crowd::SortOut(std::vector<Footprint>& footprints) {
  if (members_.empty()) return;
  File();
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) {
      if (oneHeight_) {
        PushApartFrom<true>(y * columns_ + x, x, y);
      } else {
        PushApartFrom<false>(y * columns_ + x, x, y);
      }
    }
  }
  for (size_t i = 0; i < filed_.size(); ++i) {
    Footprint& footprint = footprints[members_[filedFrom_[i]].footprint];
    footprint.center = filed_[i].center;
    footprint.pushed += pushed_[i];
  }
}

// Cells as wide as the largest pair can reach, so that a member can touch only those in its own cell and the
// eight around it. The cells cover a square around the middle of the crowd; one who strays beyond it is filed
// in the edge cell nearest to it, which keeps every touching pair within a cell of each other, so that a
// straggler far away cannot make the whole crowd one cell.
void Crowd::File() {
  float widest = 0, highestBottom = members_.front().bottom, lowestTop = members_.front().top;
  for (const Member& member : members_) {
    widest = std::max(widest, member.radius);
    highestBottom = std::max(highestBottom, member.bottom);
    lowestTop = std::min(lowestTop, member.top);
  }
  oneHeight_ = highestBottom <= lowestTop;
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
  const Vec2 size(cell / kColumnsACell, cell);
  columns_ = static_cast<int>((high.x - low.x) / size.x) + 1;
  rows_ = static_cast<int>((high.y - low.y) / size.y) + 1;
  cellStarts_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
  cellOf_.resize(members_.size());
  for (size_t i = 0; i < members_.size(); ++i) {
    const Vec2 at = glm::clamp((members_[i].center - low) / size, Vec2(0), Vec2(columns_ - 1, rows_ - 1));
    cellOf_[i] = static_cast<int>(at.y) * columns_ + static_cast<int>(at.x);
    ++cellStarts_[cellOf_[i] + 1];
  }
  for (size_t cell = 1; cell < cellStarts_.size(); ++cell) cellStarts_[cell] += cellStarts_[cell - 1];
  filed_.resize(members_.size());
  filedFrom_.resize(members_.size());
  pushed_.assign(members_.size(), Vec2(0));
  for (size_t i = 0; i < members_.size(); ++i) {
    const Member& member = members_[i];
    const int at = cellStarts_[cellOf_[i]]++;
    filed_[at] = {member.center, member.radius, member.radius * member.radius};
    filedFrom_[at] = static_cast<int>(i);
  }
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

// Every pair once: each member meets those in the three cells of the row before, then those in the cell to
// its left and those before it in its own cell. Cells are filed row by row, so each of these is one run.
template <bool kOneHeight>
void Crowd::PushApartFrom(int cellIndex, int cellX, int cellY) {
  const int begin = cellStarts_[cellIndex], end = cellStarts_[cellIndex + 1];
  if (begin == end) return;
  const int left = std::max(cellX - kColumnsACell, 0), right = std::min(cellX + kColumnsACell, columns_ - 1);
  const int rowBeforeBegin = cellY > 0 ? cellStarts_[(cellY - 1) * columns_ + left] : 0;
  const int rowBeforeEnd = cellY > 0 ? cellStarts_[(cellY - 1) * columns_ + right + 1] : 0;
  const int rowBegin = cellStarts_[cellY * columns_ + left];
  for (int i = begin; i < end; ++i) {
    Filed moving = filed_[i];
    Vec2 movedBy(0);
    PushApartWithin<kOneHeight>(i, rowBeforeBegin, rowBeforeEnd, moving, movedBy);
    PushApartWithin<kOneHeight>(i, rowBegin, i, moving, movedBy);
    filed_[i].center = moving.center;
    pushed_[i] += movedBy;
  }
}

// Moves both of each touching pair, the smaller the farther. Most neighbours are not touching, so that is
// asked first.
template <bool kOneHeight>
void Crowd::PushApartWithin(int mover, int begin, int end, Filed& moving, Vec2& movedBy) {
  for (int j = begin; j < end; ++j) {
    Filed& other = filed_[j];
    const Vec2 apart = moving.center - other.center;
    const float squared = glm::dot(apart, apart), touching = moving.radius + other.radius;
    if (squared >= touching * touching) continue;
    if constexpr (!kOneHeight) {
      const Member &one = members_[filedFrom_[mover]], &two = members_[filedFrom_[j]];
      if (one.bottom > two.top || two.bottom > one.top) continue;
    }
    const float distance = std::sqrt(squared);
    const Vec2 push = distance > 1e-4f ? apart * (touching / distance - 1) : Vec2(0.6f, 0.8f) * touching;
    const Vec2 share = push * (other.mass / (moving.mass + other.mass)), otherShare = share - push;
    moving.center += share;
    movedBy += share;
    other.center += otherShare;
    pushed_[j] += otherShare;
  }
}

}  // namespace sb
