/*
 * Turns the visible decals into strokes on a shared brush, which only collects them here; nothing
 * in this code flushes it. `PaintDecals` walks all decals once per form, lays a flat box under
 * each match and gives it to a short-lived `Mark`, whose `Paint` picks the painter for that form.
 * A mark keeps nothing between frames: motion comes from the view's time, variety from dice seeded
 * by the object. The order of rolls therefore decides how a mark looks from frame to frame.
 */
#include "desktop/render/world/dice.h"
#include "desktop/render/world/strokes.h"
#include "platform/visual/model.h"

namespace sb {
namespace {

// One decal, laid flat on the ground.
class Mark {
 public:
  Mark(Brush& brush, const Box& box, Color color, float time, uint32_t seed)
      : brush_(brush),
        box_(box),
        color_(color),
        time_(time),
        dice_(seed),
        radius_(std::min(glm::length(box.x), glm::length(box.z))),
        rim_(std::min(0.11f, 0.3f * radius_)) {}

  void Paint(Decal::Form form) {
    switch (form) {
      case Decal::Form::Disc: return Disc();
      case Decal::Form::Ring: return Circle(1, 1.3f * rim_, color_);
      case Decal::Form::Lane: return Lane();
      case Decal::Form::Glow:
        return brush_.Stamp(Shape::Haze, box_.centre, box_.x, box_.z, {color_, 1, 0.75f});
      case Decal::Form::Puddle: return Puddle();
      case Decal::Form::Rune: return Rune();
      case Decal::Form::Crack: return Crack();
    }
  }

 private:
  // A rim is about twice as opaque as what it holds, and fades away with it.
  Ink RimInk() const { return {color_, 2}; }
  // The cap comes before the share: a colour with alpha 1 goes in as 0.5, while one already faded
  // to 0.2 stays at 0.2.
  Ink FillInk(float share) const { return {color_.WithAlpha(std::min(color_.a, 0.5f)), share}; }

  // `share` shrinks the ellipse but not its line, as `halfWidth` is in world units.
  void Circle(float share, float halfWidth, Ink ink) {
    brush_.Hoop(Shape::Line, box_.centre, box_.x * share, box_.z * share, halfWidth, ink);
  }

  void Disc() {
    brush_.Fill(box_.centre, FillInk(0.9f), FillInk(1.25f), Brush::StepsAround(radius_),
                [&](float t) { return box_.At(Heading(2 * kPi * t)); });
    Circle(1, rim_, RimInk());
  }

  void Lane() {
    constexpr int kPerCorner = 6, kSteps = 4 * kPerCorner;
    const Vec3 right = Normalized(box_.x), ahead = Normalized(box_.z);
    const float round = std::min(radius_, 0.45f);
    const auto rib = [&](float t) {
      constexpr Vec3 kCorners[] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};
      // Each corner owns six steps. Steps 0 to 5 sweep the first quarter turn, and step 6 starts
      // the next corner at the same heading, so the gap from 5 to 6 is the straight side. Step 24
      // wraps to 0 and closes the outline.
      const int step = static_cast<int>(std::lround(t * kSteps)) % kSteps, corner = step / kPerCorner;
      const Vec3 out = Heading(kPi / 2 * (corner + step % kPerCorner / (kPerCorner - 1.f)));
      // Moves the point from the sharp corner onto an arc of radius `round`. This is done in world
      // units, so corners stay circular in a long lane.
      const Vec3 inset = (out - kCorners[corner]) * round;
      return Rib{box_.At(kCorners[corner]) + right * inset.x + ahead * inset.z,
                 (right * out.x + ahead * out.z) * (0.8f * rim_), RimInk()};
    };
    // The fill and the ribbon share `rib`, which rolls no dice, so the ribbon lies exactly on the
    // hard edge.
    brush_.Fill(box_.centre, FillInk(1.15f), FillInk(1.15f), kSteps, [&](float t) { return rib(t).middle; });
    brush_.Ribbon(Shape::Line, kSteps, rib);
    Chevrons(right, ahead);
  }

  void Chevrons(Vec3 right, Vec3 ahead) {
    const float wing = std::min(0.55f * glm::length(box_.x), 0.8f), gap = std::max(0.9f, 3 * wing);
    const float end = glm::length(box_.z) - wing;
    // When `fmod` wraps, each chevron stands where the next one stood, so the march has no jump.
    // In a lane too short for a wing, `end` is not positive and nothing is drawn.
    for (float z = std::fmod(3 * time_, gap) - end; z < end; z += gap) {
      // Fades over the last 0.6 before either end, which hides chevrons coming and going: 0.3 from
      // the end, the opacity is 0.75.
      const Ink ink(Lighter(color_, 0.35f), 1.5f * std::min(1.f, (end - std::abs(z)) / 0.6f));
      brush_.Ribbon(Shape::Line, 2, [&](float t) {
        const float across = (2 * t - 1) * wing;
        return Rib{box_.centre + right * across + ahead * (z + 0.35f * wing - 0.7f * std::abs(across)),
                   ahead * (0.45f * wing), ink};
      });
    }
  }

  void Puddle() {
    const float phase = dice_.Angle();
    // Whole multiples of the angle make the outline meet itself after a full turn. The waves keep
    // it between 0.865 and 1.015 of the box's ellipse.
    const auto shore = [&](float t) {
      const float angle = 2 * kPi * t;
      return box_.Outwards(angle) * (0.94f + 0.04f * std::sin(5 * angle + phase + 1.3f * time_) +
                                     0.035f * std::sin(3 * angle - phase - 0.9f * time_));
    };
    const int steps = 12 + Brush::StepsAround(radius_);
    brush_.Fill(box_.centre, {Darker(color_, 0.2f), 0.85f}, {color_, 0.8f}, steps,
                [&](float t) { return box_.centre + shore(t); });
    brush_.Ribbon(Shape::Line, steps, [&](float t) {
      return Rib{box_.centre + shore(t), Normalized(shore(t)) * rim_, {Darker(color_, 0.35f), 1.5f}};
    });
    for (int i = 0; i < 4 + 3 * std::min(radius_, 5.f); ++i) {
      // The whole part of `age` counts the bubbles already burst in this slot and the fraction is
      // the growth of the present one. At 3.25, the fourth bubble is a quarter through its life.
      const float age = time_ * dice_.Between(0.5f, 0.9f) + dice_.Roll(), swell = glm::fract(age);
      Dice place(i, static_cast<uint32_t>(age));
      // `place` knows only the slot and the count, so without `phase` all puddles would bubble
      // alike.
      const Vec3 outwards = box_.Outwards(place.Angle() + phase);
      const float size = 2.6f * rim_ * std::sqrt(swell);
      brush_.Stamp(Shape::Bubble, box_.centre + outwards * (0.72f * std::sqrt(place.Roll())), kRight * size,
                   kForward * size, {Lighter(color_, 0.4f), 1.4f * std::min(1.f, 6 * (1 - swell))});
    }
  }

  void Rune() {
    const float turn = 0.7f * time_, line = 0.65f * rim_;
    const Ink ink(Lighter(color_, 0.15f), 1.5f);
    brush_.Fill(box_.centre, FillInk(0.15f), FillInk(0.6f), Brush::StepsAround(radius_),
                [&](float t) { return box_.At(Heading(2 * kPi * t)); });
    Circle(1, rim_, RimInk());
    Circle(0.76f, line, ink);
    Circle(0.2f, line, ink);
    // Six petals, each an arc from the inner circle through the centre and out again.
    for (int petal = 0; petal < 6; ++petal) {
      const float angle = turn + petal * kPi / 3;
      brush_.Ribbon(Shape::Line, 10, [&](float t) {
        // The arc runs from 120 to 240 degrees past `angle` about a point on the 0.76 circle, with
        // that same radius. Halfway, at 180 degrees, the two terms cancel and the line passes
        // through the centre.
        const Vec3 out = box_.Outwards(angle + kPi * (2 + 2 * t) / 3);
        return Rib{box_.centre + (box_.Outwards(angle) + out) * 0.76f, Normalized(out) * line, ink};
      });
    }
    for (int i = 0; i < 12; ++i) {
      // Subtracting `turn` makes these marks circle against the petals.
      const Vec3 out = box_.Outwards(i * kPi / 6 - turn), size = out * (i % 2 ? 0.04f : 0.11f);
      brush_.Stamp(i % 2 ? Shape::Disc : Shape::Star, box_.centre + out * 0.88f, Across(size), size, ink);
    }
  }

  void Crack() {
    constexpr int kCracks = 7;
    brush_.Stamp(Shape::Haze, box_.centre, box_.x, box_.z, {Darker(color_, 0.5f), 0.55f});
    const float turn = dice_.Angle();
    for (int i = 0; i < kCracks; ++i) {
      // A shift of at most a quarter of the spacing keeps neighbouring cracks at least half a
      // spacing apart.
      const float angle = turn + (i + dice_.Between(-0.25f, 0.25f)) * 2 * kPi / kCracks;
      const Vec3 out = box_.Outwards(angle) * dice_.Between(0.75f, 1);
      // Both fissures get their own copy of these dice, so the thin bright line takes the same
      // bends as the dark one around it.
      const Dice bends(static_cast<uint32_t>(dice_.Roll() * 1e6f));
      Fissure(out, 0.13f, bends, {Darker(color_, 0.6f), 1.3f});
      Fissure(out * 0.97f, 0.06f, bends, {color_, 1.3f});
    }
  }

  void Fissure(Vec3 out, float width, Dice bends, Ink ink) {
    brush_.Ribbon(Shape::Line, 5, [&](float t) {
      // The first rib rolls nothing, so all cracks start at the centre.
      const float bend = t > 0 ? bends.Between(-0.11f, 0.11f) : 0;
      return Rib{box_.centre + out * t + Across(out) * bend,
                 Normalized(Across(out)) * (width * std::sqrt(radius_) * (1.5f - 1.4f * t)), ink};
    });
  }

  Brush& brush_;
  Box box_;
  Color color_;
  float time_;
  Dice dice_;
  // `rim_` is worked out from `radius_`, so it must be declared after it.
  float radius_, rim_;
};

// Halves the decal's full size, so a size of 2 by 6 at scale 1.5 reaches 1.5 and 4.5 from the
// centre. The offset turns and scales with the object.
Box BoxOf(const Decal& decal) {
  const Object& object = decal.object();
  const Vec3 ahead = Heading(glm::radians(object.yaw())), right = Across(ahead);
  const Vec2 scale = OnGround(object.scale());
  const Vec2 half = 0.5f * decal.size * scale, offset = decal.offset * scale;
  return {AtHeight(object.drawPosition(), 0) + right * offset.x + ahead * offset.y, right * half.x, Vec3(0),
          ahead * half.y};
}

}  // namespace

// A form left out of this list is never painted.
void PaintDecals(Brush& brush, const Viewpoint& view) {
  using enum Decal::Form;
  // The forms that warn of danger come last, so that nothing covers them.
  for (const Decal::Form form : {Glow, Crack, Puddle, Rune, Disc, Lane, Ring}) {
    for (const Decal* decal : Decal::All()) {
      if (decal->form != form || decal->color.a <= 0) continue;
      const Box box = BoxOf(*decal);
      if (view.Sees(box.centre, box.radius()))
        Mark(brush, box, decal->color, view.time, SeedOf(decal->object())).Paint(form);
    }
  }
}

}  // namespace sb
