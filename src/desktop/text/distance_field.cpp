#include "desktop/text/distance_field.h"

namespace sb {
namespace {

constexpr float kFar = 1e4f;

struct Cell {
  float coverage = 0;
  // The way from the pixel's centre to the nearest point of the edge known so far, and its length squared.
  float x = kFar, y = kFar, squared = kFar * kFar;
  bool onEdge = false;
};

// How far outside a straight edge with that normal a pixel's centre lies, when so much of the pixel is
// covered.
float EdgeDistance(float coverage, Vec2 normal) {
  const float major = std::max(std::abs(normal.x), std::abs(normal.y));
  const float minor = std::min(std::abs(normal.x), std::abs(normal.y));
  const float sliver = std::min(coverage, 1 - coverage);
  if (2 * sliver * major >= minor) return (0.5f - coverage) * major;
  return std::copysign((major + minor) / 2 - std::sqrt(2 * major * minor * sliver), 0.5f - coverage);
}

void FindEdge(Cell* cell, int row) {
  const auto at = [&](int x, int y) { return cell[y * row + x].coverage; };
  if (cell->coverage == 0 || (cell->coverage == 1 && at(-1, 0) * at(1, 0) * at(0, -1) * at(0, 1) > 0)) return;
  const float falling = at(1, 1) - at(-1, -1), rising = at(1, -1) - at(-1, 1);
  const Vec2 slope(falling + rising + 1.414f * (at(1, 0) - at(-1, 0)),
                   falling - rising + 1.414f * (at(0, 1) - at(0, -1)));
  const Vec2 inwards = glm::length(slope) > 1e-3f ? glm::normalize(slope) : Vec2(1, 0);
  const float distance = EdgeDistance(cell->coverage, inwards);
  *cell = {cell->coverage, inwards.x * distance, inwards.y * distance, distance * distance, true};
}

// Each pixel takes over a nearer edge point from the four neighbours that the sweep has passed.
void Sweep(std::vector<Cell>& cells, int row, int direction) {
  constexpr int kPassed[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}};
  Cell* cell = direction > 0 ? &cells[row + 1] : &cells[cells.size() - row - 2];
  for (int left = cells.size() - 2 * (row + 1); left > 0; --left, cell += direction) {
    if (cell->onEdge) continue;
    for (const auto [across, down] : kPassed) {
      const Cell& neighbour = cell[direction * (down * row + across)];
      const float x = neighbour.x + direction * across, y = neighbour.y + direction * down;
      if (x * x + y * y < cell->squared) *cell = {cell->coverage, x, y, x * x + y * y};
    }
  }
}

}  // namespace

DistanceField MakeDistanceField(std::span<const uint8_t> coverage, glm::ivec2 size, glm::ivec2 corner,
                                int spread) {
  DistanceField field{size + 2 * spread, corner - spread};
  const int row = field.size.x;
  std::vector<Cell> cells(row * field.size.y);
  const auto forEachPixel = [&](auto visit) {
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x)
        visit(cells[(y + spread) * row + x + spread], coverage[y * size.x + x]);
  };
  forEachPixel([](Cell& cell, uint8_t covered) { cell.coverage = covered / 255.f; });
  forEachPixel([&](Cell& cell, uint8_t) { FindEdge(&cell, row); });
  for (int direction : {1, -1, 1}) Sweep(cells, row, direction);

  field.values.reserve(cells.size());
  for (const Cell& cell : cells) {
    const float depth = std::copysign(std::sqrt(cell.squared), cell.coverage - 0.5f);
    field.values.push_back(std::clamp(128.5f + 128 * depth / spread, 0.f, 255.f));
  }
  return field;
}

}  // namespace sb
