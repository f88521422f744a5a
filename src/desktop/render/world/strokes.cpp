/*
 * Moves a camera-facing stamp towards the eye and shrinks it in the same proportion before handing
 * it to the brush.
 */
#include "desktop/render/world/strokes.h"

namespace sb {

void StampFacing(Brush& brush, const Viewpoint& view, Shape shape, Vec3 centre, Vec3 right, Vec3 up,
                 Ink ink) {
  const float reach = std::max(glm::length(right), glm::length(up));
  // A reach of 1 at distance 10 gives 0.9 for both distance and size. The floor of 0.5 keeps a
  // large stamp from reaching the eye.
  const float nearer = std::max(0.5f, 1 - reach / Distance(centre, view.eye));
  brush.Stamp(shape, glm::mix(view.eye, centre, nearer), right * nearer, up * nearer, ink);
}

void StampFacing(Brush& brush, const Viewpoint& view, Shape shape, Vec3 centre, float radius, float turn,
                 Ink ink) {
  const float c = radius * std::cos(turn), s = radius * std::sin(turn);
  StampFacing(brush, view, shape, centre, view.right * c + view.up * s, view.up * c - view.right * s, ink);
}

}  // namespace sb
