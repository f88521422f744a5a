// Where things are on the screen. The canvas is 1080 x 1920 units from the top left corner, y growing
// downwards.
#pragma once

#include "platform/world/object.h"

namespace sb {

inline constexpr Vec2 kCanvasSize{1080, 1920};

struct Box {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 point) const { return point == glm::clamp(point, min, max); }
  Box Intersect(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool empty() const { return min.x >= max.x || min.y >= max.y; }
};

// Each corner is a fraction of the parent's size plus an offset.
struct Place {
  Vec2 anchorMin{0}, anchorMax{1};
  Vec2 offsetMin{0}, offsetMax{0};

  Box In(const Box& parent) const {
    return {parent.min + anchorMin * parent.size() + offsetMin,
            parent.min + anchorMax * parent.size() + offsetMax};
  }
};

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
}  // namespace anchor

// The parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
  return {{0, 0}, {1, 1}, {left, top}, {-right, -bottom}};
}
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
// A box of `size` whose `anchor` point lies on the parent's, moved by `offset`.
inline Place Pin(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, offset - anchor * size, offset + (1.f - anchor) * size};
}
inline Place Centered(Vec2 size, Vec2 offset = Vec2(0)) { return Pin(anchor::kCenter, offset, size); }
// Strips across the parent, `gap` from its top or bottom edge and `side` from its sides.
inline Place Top(float gap, float height, float side = 0) {
  return {{0, 0}, {1, 0}, {side, gap}, {-side, gap + height}};
}
inline Place Bottom(float gap, float height, float side = 0) {
  return {{0, 1}, {1, 1}, {side, -gap - height}, {-side, -gap}};
}

// Makes its object part of the interface. The object's local x and y move it from its place, and its local
// scale scales it about its centre. Everything here applies to its children too, which are drawn over it in
// order.
class Rect final : public Component {
 public:
  explicit Rect(Place rectPlace = Fill()) : place(rectPlace) {}

  Place place;
  float angle = 0;  // clockwise
  float opacity = 1;
  bool greyed = false;
  // Cuts off what the children draw outside the box.
  bool clips = false;
  // On its way into view, as a panel that pops in: neither it nor its children take touches yet.
  bool settling = false;
};

// Lays its active children out one after another. A child keeps the size its place gives it, and in a single
// column or row also its position across it.
class Stack final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Stack(Axis stackAxis, float stackGap) : axis(stackAxis), gap(stackGap) {}

  Axis axis;
  float gap;
  float padding = 0;
  // More than one makes a grid, centred across the axis.
  int lanes = 1;
  // Where the children sit when they are shorter than the box: 0 at its start, 0.5 in the middle.
  float align = 0;

  // The box of each active child that has a `Rect`, in order.
  std::vector<Box> Arrange(const Box& box) const;
  float Length(const Box& box) const;
};

// The root of a tree of rects; it needs a `Rect` itself.
class Canvas final : public Listed<Canvas> {
 public:
  explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

  // Higher is nearer; a canvas below 0 is drawn behind the world.
  int order;
  // Centres the canvas on where the camera sees its object, plus `offset` units. Such a canvas takes no
  // touches.
  bool inWorld = false;
  Vec2 offset{0};

  uint64_t shownOrder() const { return shownOrder_; }

 private:
  void OnEnable() override;
  uint64_t shownOrder_ = 0;
};

}  // namespace sb
