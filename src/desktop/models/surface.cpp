/*
 * Builds the triangles of a part, as finely as its size in pixels calls for. Each shape is first
 * made in a simple space of its own, where most are stacks of hoops joined by the lathe, while a
 * fin is built directly. Tessellate then carries points and normals through the part's frame, or
 * through the host's frame for a spot. The shape builders therefore have to allow for the scaling
 * that follows.
 */
#include "desktop/models/surface.h"

namespace sb {
namespace {

using Shape = ToyPart::Shape;

// The length of a column is the scale along that axis, whatever the rotation.
Vec3 Reach(const glm::mat4& frame) {
  return {glm::length(Vec3(frame[0])), glm::length(Vec3(frame[1])), glm::length(Vec3(frame[2]))};
}

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// Enough sides to keep a circle of this radius within about a pixel of true.
int SidesFor(float pixels) {
  // Grows with the root for small circles and faster above 22 pixels: a radius of 50 gives 22
  // sides. The clamp keeps the result from 4 to 56.
  return std::clamp(static_cast<int>(2.3f * std::sqrt(pixels) + 0.22f * std::max(0.f, pixels - 22)), 4, 56);
}

// Joins a row of hoops into a skin.
class Lathe {
 public:
  explicit Lathe(int sides) : sides_(sides) {}

  // `normal` is (outwards, along the axis); the axis is the y of `turn`.
  void Hoop(Vec3 centre, Quat turn, float radius, Vec2 normal) {
    const int first = static_cast<int>(surface_.points.size());
    // A hoop without radius whose normal runs along the axis is one point. With a slanted normal,
    // as at the tip of a cone, it keeps all its sides, because each needs its own normal.
    const int count = radius < 1e-5f && std::abs(normal.x) < 1e-5f ? 1 : sides_;
    for (int side = 0; side < count; ++side) {
      // The half step puts no point straight ahead: with 4 sides the angles are 45, 135, 225 and
      // 315 degrees. The box relies on this.
      const float angle = 2 * kPi * (side + 0.5f) / sides_;
      const Vec3 out = turn * Vec3(std::sin(angle), 0, std::cos(angle));
      surface_.points.push_back({centre + out * radius, out * normal.x + turn * kUp * normal.y});
    }
    if (lastCount_ > 0) Stitch(first - lastCount_, first, count);
    lastCount_ = count;
  }
  void Hoop(float y, float radius, Vec2 normal) { Hoop(kUp * y, kNoTurn, radius, normal); }

  // The hoops of a ball between two latitudes, both included.
  void Arc(Vec3 centre, Quat turn, float radius, float from, float to, int bands) {
    for (int band = 0; band <= bands; ++band) {
      const float latitude = Lerp(from, to, static_cast<float>(band) / bands);
      const Vec2 normal(std::cos(latitude), std::sin(latitude));
      Hoop(centre + turn * kUp * (normal.y * radius), turn, normal.x * radius, normal);
    }
  }

  // Moves the surface out, so the lathe is used up afterwards.
  Surface Finish() { return std::move(surface_); }

 private:
  // The remainder lets a hoop of one point stand in for every side. Hoops must follow each other
  // upwards along the axis, or the triangles turn inwards.
  void Stitch(int below, int above, int aboveCount) {
    for (int side = 0; side < sides_; ++side) {
      const int a = below + side % lastCount_, b = below + (side + 1) % lastCount_;
      const int c = above + side % aboveCount, d = above + (side + 1) % aboveCount;
      // Skips triangles that would have the same point twice, next to a hoop of one point.
      if (a != b) surface_.triangles.push_back({a, b, c});
      if (c != d) surface_.triangles.push_back({b, d, c});
    }
  }

  Surface surface_;
  int sides_;
  int lastCount_ = 0;
};

// Bands between equator and pole, so that they are about as high as the sides are wide: 22 sides
// give 5.
int QuarterOf(int sides) { return std::max(1, (sides + 1) / 4); }

Surface Ball(int sides) {
  Lathe lathe(sides);
  lathe.Arc(Vec3(0), kNoTurn, 1, -kPi / 2, kPi / 2, std::max(3, 2 * QuarterOf(sides)));
  return lathe.Finish();
}

Surface Dome(int sides) {
  Lathe lathe(sides);
  lathe.Hoop(0, 0, {0, -1});
  // The rim is laid twice, here facing down and again as the first hoop of the arc facing
  // outwards, which keeps the edge sharp.
  lathe.Hoop(0, 1, {0, -1});
  lathe.Arc(Vec3(0), kNoTurn, 1, 0, kPi / 2, std::max(2, QuarterOf(sides)));
  return lathe.Finish();
}

// A ball whose eighths are pulled apart into the corners.
Surface Box(Vec3 reach, float pixelsPerUnit) {
  // In real lengths, so that the corners come out equally round on a long, thin box.
  const float rounding = 0.4f * std::min({reach.x, reach.y, reach.z});
  const int quarter = std::max(2, QuarterOf(SidesFor(rounding * pixelsPerUnit)) + 1);
  Lathe lathe(4 * quarter);
  // The odd number of bands leaves no hoop on the equator, and the half step of the lathe leaves
  // no side on an axis. Each point but the two poles thus belongs to one of the eight corners.
  lathe.Arc(Vec3(0), kNoTurn, 1, -kPi / 2, kPi / 2, 2 * quarter + 1);
  Surface surface = lathe.Finish();
  for (auto& [position, normal] : surface.points) {
    // Rounding turns the tiny leftovers at the poles into exact zeros, which keeps these points in
    // the middle of their face.
    const Vec3 corner = glm::sign(glm::round(normal * 1000.f));
    // Dividing by the reach cancels the scaling by the frame.
    position = corner + (normal - corner * Vec3(0.92f, 0.95f, 0.92f)) * rounding / reach;
    // Tessellate divides normals by the scale, so this leaves them as they were on the ball.
    normal *= reach;
  }
  return surface;
}

Surface Cone(int sides, float top) {
  // At right angles to a side that runs from radius 1 at the bottom to `top` at height 1.
  const Vec2 slope = Normalized(Vec2(1, 1 - top));
  Lathe lathe(sides);
  lathe.Hoop(0, 0, {0, -1});
  lathe.Hoop(0, 1, {0, -1});
  lathe.Hoop(0, 1, slope);
  lathe.Hoop(1, top, slope);
  if (top > 0) lathe.Hoop(1, top, {0, 1});
  lathe.Hoop(1, 0, {0, 1});
  return lathe.Finish();
}

Surface Ring(int sides, float hole) {
  // A hole of 0.5 gives a half width of 0.25 around a centre line at 0.75, so the ring covers 0.5
  // to 1.
  const float half = (1 - hole) / 2;
  // The integer division keeps the bands a multiple of 4: 22 sides give 8.
  const int bands = std::max(4, sides / 8 * 4);
  Lathe lathe(sides);
  for (int band = 0; band <= bands; ++band) {
    const float angle = 2 * kPi * band / bands;
    const Vec2 out(std::cos(angle), std::sin(angle));
    // The cross-section is `half` wide but 1 high, so its normal leans outwards by the same ratio.
    lathe.Hoop(out.y, 1 - half + half * out.x, {out.x, out.y * half});
  }
  return lathe.Finish();
}

// A Catmull-Rom curve through the points, with `steps` pieces between neighbours.
std::vector<glm::vec4> Smoothed(const std::vector<glm::vec4>& points, int steps) {
  std::vector<glm::vec4> curve;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec4 b = points[i], c = points[i + 1];
    // The ends lack a neighbour, so one is made up by continuing the line straight on.
    const glm::vec4 a = i > 0 ? points[i - 1] : 2.f * b - c;
    const glm::vec4 d = i + 2 < points.size() ? points[i + 2] : 2.f * c - b;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      curve.push_back(b + 0.5f * t *
                              (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  // Each piece adds only its start, so the end is still due: 4 points in 3 steps give 10.
  curve.push_back(points.back());
  return curve;
}

Surface Tube(const std::vector<glm::vec4>& points, float pixelsPerUnit) {
  float widest = 0;
  for (const glm::vec4& point : points) widest = std::max(widest, point.w);
  const int sides = SidesFor(widest * pixelsPerUnit);
  // The first stretch alone sets the steps for the whole curve, one for every 14 pixels and at
  // most 6. Two points make a straight line and need just one.
  const float stretch = Distance(points[0], points[1]) * pixelsPerUnit;
  const auto curve =
      Smoothed(points, points.size() > 2 ? std::clamp(static_cast<int>(stretch / 14), 1, 6) : 1);

  Lathe lathe(sides);
  Quat turn = kNoTurn;
  for (size_t i = 0; i < curve.size(); ++i) {
    const bool first = i == 0, last = i + 1 == curve.size();
    const glm::vec4 run = curve[last ? i : i + 1] - curve[first ? i : i - 1];
    // Tilts the previous turn just enough to follow the new direction, instead of starting afresh,
    // so the sides do not twist along the tube.
    turn = glm::normalize(Quat(turn * kUp, glm::normalize(Vec3(run))) * turn);
    // The curve can overshoot between radii, and a given radius may be negative.
    const float radius = std::max(curve[i].w, 0.f);
    if (first || last) {
      // Half a ball closes each end, from pole to equator at the start and from equator to pole at
      // the finish.
      lathe.Arc(curve[i], turn, radius, first ? -kPi / 2 : 0, first ? 0 : kPi / 2, QuarterOf(sides));
    } else {
      // Where the tube widens, the normal leans back towards its start.
      lathe.Hoop(curve[i], turn, radius, Normalized(Vec2(glm::length(Vec3(run)), -run.w)));
    }
  }
  return lathe.Finish();
}

// Cuts every corner off, the more often the larger it is seen.
std::vector<glm::vec4> Rounded(std::vector<glm::vec4> corners, float pixelsPerUnit) {
  // Each pass doubles the corners: 4 become 8 after one and 32 after three.
  const int cuts = pixelsPerUnit < 100 ? 1 : 3;
  for (int pass = 0; pass < cuts; ++pass) {
    std::vector<glm::vec4> cut;
    for (size_t i = 0; i < corners.size(); ++i) {
      const glm::vec4 next = corners[(i + 1) % corners.size()];
      cut.insert(cut.end(), {glm::mix(corners[i], next, 0.25f), glm::mix(corners[i], next, 0.75f)});
    }
    corners = std::move(cut);
  }
  return corners;
}

// Two low pyramids, base to base.
Surface Fin(const std::vector<glm::vec4>& corners, bool soft) {
  constexpr float kThickness = 0.025f;
  const int count = static_cast<int>(corners.size());
  Vec3 middle(0), facing(0);
  for (int i = 0; i < count; ++i) {
    middle += Vec3(corners[i]) / static_cast<float>(count);
    // The sum of these products points across the outline, even if the corners are not quite in
    // one plane.
    facing += glm::cross(Vec3(corners[i]), Vec3(corners[(i + 1) % count]));
  }
  facing = Normalized(facing);
  Surface surface{.faceted = true};
  for (int i = 0; i < count; ++i) {
    const Vec3 from = corners[i], to = corners[(i + 1) % count];
    // A soft corner is one point whose normal comes from both neighbours. A hard edge brings its
    // own two points, so 4 corners make a rim of 8 and the shading breaks at each corner.
    const Vec3 run = to - (soft ? Vec3(corners[(i + count - 1) % count]) : from);
    const Vec3 out = Normalized(glm::cross(run, facing));
    surface.points.push_back({from, out});
    if (!soft) surface.points.push_back({to, out});
  }
  const int rim = static_cast<int>(surface.points.size());
  for (const Vec3 side : {facing, -facing}) {
    const int peak = static_cast<int>(surface.points.size());
    surface.points.push_back({middle + side * kThickness, side});
    for (int i = 0; i < rim; ++i) surface.triangles.push_back({i, (i + 1) % rim, peak});
  }
  return surface;
}

// In the host's space: a disc bent over the ball, a little above the spots that came before it.
Surface Spot(const ToyPart& part, float pixelsPerUnit) {
  // Needs a host; the caller must not pass a loose spot.
  const float hostPixels = Largest(Reach(*part.host)) * pixelsPerUnit;
  const float span = glm::radians(std::max(Reach(part.frame).x, Reach(part.frame).y));
  // Smaller than a pixel, so the surface stays empty.
  if (span * hostPixels < 0.7f) return {};
  const float step = 2 * kPi / SidesFor(hostPixels);
  // A little finer than the host's own sides, so that the disc follows its curve. The 1 keeps the
  // division below from meeting a zero.
  const int hoops = static_cast<int>(span / (0.8f * step)) + 1;
  Lathe lathe(SidesFor(span * hostPixels) + 2);
  for (int hoop = 0; hoop <= hoops; ++hoop) lathe.Hoop(0, static_cast<float>(hoop) / hoops, {0, 1});

  Surface surface = lathe.Finish();
  const Quat aim = Euler(-part.frame[3].y, part.frame[3].x, 0);
  // A coarse host needs more clearance, so the lift grows with the step. With 22 sides it is about
  // 1.008, and each layer adds about 0.003.
  const float lift = 1.004f + step * step * 0.05f + part.layer * (0.002f + step * step * 0.012f);
  for (auto& [position, normal] : surface.points) {
    // The w of 0 leaves out the position, which `aim` already covers. What remains is the way from
    // the centre of the spot, in degrees until converted.
    const Vec2 offset = glm::radians(Vec2(part.frame * glm::vec4(position.x, position.z, 0, 0)));
    const float angle = glm::length(offset);
    normal = aim * Vec3(Normalized(offset) * std::sin(angle), std::cos(angle));
    position = normal * lift;
  }
  return surface;
}

Surface InOwnSpace(const ToyPart& part, float pixelsPerUnit) {
  const Vec3 reach = Reach(part.frame);
  // A number of sides given in the model outranks the one derived from pixels.
  const auto sides = [&](float radius) { return part.sides ? part.sides : SidesFor(radius * pixelsPerUnit); };
  const float girth = std::max(reach.x, reach.z);
  switch (part.shape) {
    case Shape::Ball: return Ball(sides(Largest(reach)));
    case Shape::Dome: return Dome(sides(girth));
    case Shape::Box: return Box(reach, pixelsPerUnit);
    case Shape::Cone: return Cone(sides(girth), part.top);
    case Shape::Ring: return Ring(sides(girth), part.hole);
    // The points are not yet scaled by the frame, so the pixel scale has to include it.
    case Shape::Tube: return Tube(part.points, pixelsPerUnit * Largest(reach));
    case Shape::Fin: return Fin(part.soft ? Rounded(part.points, pixelsPerUnit) : part.points, part.soft);
    case Shape::Spot: return Spot(part, pixelsPerUnit);
  }
  return {};
}

}  // namespace

Surface Tessellate(const ToyPart& part, float pixelsPerUnit) {
  Surface surface = InOwnSpace(part, pixelsPerUnit);
  // Whoever asks for a number of sides gets to see them as flat faces.
  surface.faceted |= part.sides > 0;
  const glm::mat4 frame = part.host.value_or(part.frame);
  // The inverse transpose keeps normals at right angles to the surface when the scale differs
  // between axes. The frame must not be flat, or it has no inverse.
  const glm::mat3 normalFrame = glm::transpose(glm::inverse(glm::mat3(frame)));
  for (auto& [position, normal] : surface.points) {
    position = frame * glm::vec4(position, 1);
    normal = Normalized(normalFrame * normal);
  }
  return surface;
}

}  // namespace sb
