// The interface as it lies on the screen now. The renderer and the touch handling read the same list.
#pragma once

#include "platform/ui/graphics.h"

namespace sb {

struct Widget {
  Object* object;
  const Canvas* canvas;
  Vec2 center;
  Vec2 size;  // before scaling
  Vec2 scale;
  float angle;
  float opacity;
  bool greyed;
  bool settling;
  Box clip;

  // Ignores the angle.
  Box bounds() const {
    return {center - size * glm::abs(scale) / 2.f, center + size * glm::abs(scale) / 2.f};
  }
  Box visibleBounds() const { return bounds().Intersect(clip); }
};

enum class Canvases { All, OnScreen };

// Every active rect, from the back to the front.
std::vector<Widget> LayOutInterface(Canvases which = Canvases::All);

// The box before any scaling, turning or moving, with its own top left corner at the origin.
Box RestingBox(const Object& object);

// Nothing if the object is not shown.
std::optional<Widget> FindWidget(const Object& object);

}  // namespace sb
