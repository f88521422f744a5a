// The passes that turn the world's see-through components into brush strokes. Each paints what is in view.
#pragma once

#include "desktop/render/world/brush.h"
#include "desktop/render/world/viewpoint.h"

namespace sb {

void PaintDecals(Brush& brush, const Viewpoint& view);
void PaintAuras(Brush& brush, const Viewpoint& view);
void PaintParticles(Brush& brush, const Viewpoint& view);
void PaintClouds(Brush& brush, const Viewpoint& view);
// Only while a breeze asks for it.
void PaintGusts(Brush& brush, const Viewpoint& view);

// A stamp that faces the camera. It keeps its place on screen but is drawn from nearer by, so that the ground
// does not cut it off.
void StampFacing(Brush& brush, const Viewpoint& view, Shape shape, Vec3 centre, Vec3 right, Vec3 up, Ink ink);
// The same for a round shape; `turn` is in radians.
void StampFacing(Brush& brush, const Viewpoint& view, Shape shape, Vec3 centre, float radius, float turn,
                 Ink ink);

inline Color Lighter(Color color, float amount) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }
inline Color Darker(Color color, float amount) {
  return Lerp(color, Hex(0x1B1533).WithAlpha(color.a), amount);
}
// Rises from 0 to 1 and falls back as `t` goes from 0 to 1.
inline float Arch(float t) { return std::max(0.f, std::sin(kPi * t)); }
// The level direction that many radians from +z towards +x.
inline Vec3 Heading(float angle) { return {std::sin(angle), 0, std::cos(angle)}; }
// A level vector turned a quarter to the right.
inline Vec3 Across(Vec3 along) { return {along.z, 0, -along.x}; }

}  // namespace sb
