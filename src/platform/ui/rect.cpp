/*
 * Places the children of a stack and numbers canvases as they are shown. Arrange and Length both
 * rely on LineUp, so the boxes and the reported length agree.
 */
#include "platform/ui/rect.h"

namespace sb {
namespace {

struct Arrangement {
  std::vector<Box> boxes;
  float length;
};

// Lays the children out from the start of the box.
Arrangement LineUp(const Stack& stack, const Box& box) {
  const int along = stack.axis == Stack::Axis::Vertical, across = 1 - along;
  std::vector<Box> boxes;
  float lineStart = box.min[along] + stack.padding, end = lineStart;
  for (const Object* child : stack.object().children()) {
    const Rect* rect = child->activeSelf() ? child->Get<Rect>() : nullptr;
    if (!rect) continue;
    const int lane = static_cast<int>(boxes.size()) % stack.lanes;
    // `end` is the farthest reach so far, so a new line clears the longest child before it.
    if (lane == 0 && !boxes.empty()) lineStart = end + stack.gap;
    const Box own = rect->place.In(box);
    Vec2 corner = own.min;
    corner[along] = lineStart;
    if (stack.lanes > 1) {
      const float pitch = own.size()[across] + stack.gap;
      // Three lanes of width 100 with a gap of 10 start at -160, -50 and 60 from the centre.
      corner[across] = box.center()[across] + (lane - stack.lanes / 2.f) * pitch + stack.gap / 2;
    }
    boxes.push_back({corner, corner + own.size()});
    end = std::max(end, boxes.back().max[along]);
  }
  // Without children this is twice the padding.
  return {std::move(boxes), end + stack.padding - box.min[along]};
}

}  // namespace

std::vector<Box> Stack::Arrange(const Box& box) const {
  auto [boxes, length] = LineUp(*this, box);
  const int along = axis == Axis::Vertical;
  // Children longer than the box are not shifted, whatever the alignment.
  const float shift = std::max(0.f, box.size()[along] - length) * align;
  for (Box& child : boxes) {
    child.min[along] += shift;
    child.max[along] += shift;
  }
  return std::move(boxes);
}

float Stack::Length(const Box& box) const { return LineUp(*this, box).length; }

void Canvas::OnEnable() {
  static uint64_t shown = 0;
  Listed::OnEnable();
  shownOrder_ = ++shown;
}

}  // namespace sb
