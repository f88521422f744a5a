/*
 * Paints the auras in view out of ribbons, hoops and stamps laid on a shared Brush. PaintAuras
 * fits a box to each and builds a Light for this one picture, whose Paint picks the form. Nothing
 * is remembered between pictures: movement comes from the view's time, and the dice start from the
 * object's seed, so details keep their places while that seed stays the same. Within a form the
 * soft layers generally go down first and the bright ones over them.
 */
#include "desktop/render/world/dice.h"
#include "desktop/render/world/strokes.h"
#include "platform/visual/model.h"

namespace sb {
namespace {

// One aura. Its body covers the ground rather than only lighting it, or it would be lost on bright sand.
class Light {
 public:
  Light(Brush& brush, const Viewpoint& view, const Box& box, Color color, uint32_t seed)
      : brush_(brush),
        view_(view),
        box_(box),
        color_(color),
        seed_(seed),
        dice_(seed),
        time_(view.time + dice_.Between(0, 10)),
        width_(glm::length(box.x)) {}

  void Paint(Aura::Form form) {
    switch (form) {
      case Aura::Form::Ball: return Ball();
      case Aura::Form::Bubble: return Bubble();
      case Aura::Form::Beam: return Beam();
      case Aura::Form::Pillar: return Pillar();
      case Aura::Form::Bolt: return Bolt();
      case Aura::Form::Crescent: return Crescent();
      case Aura::Form::Whirl: return Whirl();
      case Aura::Form::Ring: return Ring();
    }
  }

 private:
  // A cover of 0.7 hides less of the ground than the colour adds, so a halo brightens what is
  // behind it.
  Ink Halo(float opacity) const { return {color_, opacity, 0.7f}; }
  Ink Shine(float opacity) const { return {Lighter(color_, 0.75f), opacity}; }

  // The unit vector square to `along` that shows widest from the camera.
  Vec3 Broadside(Vec3 along) const {
    return Normalized(glm::cross(Normalized(along), view_.eye - box_.centre));
  }

  // Two half-axes of the outline that the ellipsoid in the box shows to the camera.
  std::pair<Vec3, Vec3> Outline() const {
    // Multiplying by the axes gives the ellipsoid's reach along each screen direction. The first
    // half-axis holds the full width and its slant, the second what height is left. A ball of
    // radius 2 gives 2, 0 and 2. The max keeps rounding from putting a negative number under the
    // root.
    const glm::mat3 axes(box_.x, box_.y, box_.z);
    const Vec3 across = view_.right * axes, upwards = view_.up * axes;
    const float wide = glm::length(across), slant = glm::dot(Normalized(across), upwards);
    const float tall = std::sqrt(std::max(0.f, glm::dot(upwards, upwards) - slant * slant));
    return {view_.right * wide + view_.up * slant, view_.up * tall};
  }

  void Ball() {
    const auto [right, up] = Outline();
    const float halo = 1.75f + 0.15f * std::sin(9 * time_), body = 1.12f + 0.04f * std::sin(13 * time_);
    StampFacing(brush_, view_, Shape::Haze, box_.centre, right * halo, up * halo, Halo(0.65f));
    StampFacing(brush_, view_, Shape::Orb, box_.centre, right * body, up * body, color_);
  }

  void Bubble() {
    const auto [wide, tall] = Outline();
    // Drawn at its front, so that it encloses whoever stands in it.
    const float nearer = std::max(0.5f, 1 - width_ / Distance(box_.centre, view_.eye));
    const float wobble = 0.02f * std::sin(5 * time_), rim = std::min(0.16f, 0.2f * width_);
    // Position and size shrink by the same share, so the bubble looks as large as before. With
    // width 1 at distance 5, it is drawn at 0.8 of the way and 0.8 of the size; it never comes
    // nearer than half way.
    const Vec3 centre = glm::mix(view_.eye, box_.centre, nearer);
    const Vec3 right = wide * (nearer + wobble), up = tall * (nearer - wobble);
    const auto edge = [&](float angle) { return right * std::cos(angle) + up * std::sin(angle); };
    // Clear in the middle and denser towards the rim, so that what stands inside can still be
    // seen.
    brush_.Fill(centre, Halo(0), Halo(0.4f), Brush::StepsAround(width_),
                [&](float t) { return centre + edge(2 * kPi * t); });
    brush_.Hoop(Shape::Ray, centre, right, up, rim, {color_, 1.3f});
    for (const float from : {1.8f, 5.1f}) {
      brush_.Ribbon(Shape::Line, 8, [&](float t) {
        const Vec3 out = edge(from + 0.9f * t + 0.15f * std::sin(2 * time_));
        return Rib{centre + out * 0.78f, out * (0.08f * Arch(t)), Shine(from < kPi ? 1 : 0.5f)};
      });
    }
  }

  void Beam() {
    // For a width of 0.5 and a length of 4, each rounded end takes 0.125 of the length. The floor
    // of 0.01 avoids dividing by zero, and the limit of 0.5 lets the ends meet in the middle at
    // most.
    const float length = 2 * glm::length(box_.z), cap = std::min(0.5f, width_ / std::max(length, 0.01f));
    const Vec3 side = Broadside(box_.z) * width_;
    RoundedRibbon(Shape::Veil, side * 1.8f, cap, Halo(0.6f));
    RoundedRibbon(Shape::Ray, side * (1.2f + 0.07f * std::sin(31 * time_)), cap, color_);
    for (int i = 0; i < 3 + std::min(length, 30.f); ++i) {
      // Each spark runs the length and starts again. Beams shorter than 4 count as 4, or their
      // sparks would race. The rolls in this loop must not depend on the time, or sparks would
      // jump about.
      const float run = glm::fract(dice_.Roll() + time_ * dice_.Between(14, 22) / std::max(length, 4.f));
      const Vec3 at = box_.centre + box_.z * (1.8f * run - 0.9f) + side * dice_.Between(-0.95f, 0.95f);
      brush_.Stamp(Shape::Spark, at, Normalized(side) * 0.3f, box_.z * std::min(0.2f, 1.8f / length),
                   Shine(2 * Arch(run)));
    }
    StampFacing(brush_, view_, Shape::Glow, box_.centre - box_.z, 1.7f * width_, 0, color_);
  }

  // Along the box's z; `cap` is the share of the length that each rounded end takes.
  void RoundedRibbon(Shape shape, Vec3 side, float cap, Ink ink) {
    brush_.Ribbon(shape, 9, [&](float t) {
      // The angle reaches a quarter turn at t = 4 / 9 and leaves it at 5 / 9, so of nine steps
      // four round each end and one spans the straight middle. The width follows the sine and is 0
      // at both tips.
      const float angle = std::min(t, 1 - t) * 9 / 4 * kPi / 2;
      const float fromMiddle = 1 - 2 * cap * (1 - std::cos(angle));
      return Rib{box_.centre + box_.z * (t < 0.5f ? -fromMiddle : fromMiddle), side * std::sin(angle), ink};
    });
  }

  void Pillar() {
    const Vec3 foot = box_.centre - box_.y + kUp * 0.03f;
    brush_.Stamp(Shape::Glow, foot, box_.x * 1.3f, box_.z * 1.3f, Halo(0.8f));
    brush_.Ribbon(Shape::Fade, Brush::StepsAround(width_), [&](float t) {
      const float angle = 2 * kPi * t;
      // Five whole waves fit in one turn, so the wall's height matches where its ends meet.
      const Vec3 rise = box_.y * (0.9f + 0.1f * std::sin(5 * angle + 6 * time_));
      // The wall reaches from 0.28 of rise below the foot to twice rise above it.
      return Rib{foot + box_.Outwards(angle) + rise * 0.86f, rise * 1.14f, {color_, 0.9f}};
    });
    brush_.Hoop(Shape::Ray, foot, box_.x, box_.z, std::min(0.16f, 0.3f * width_), color_);
    for (int i = 0; i < 9; ++i) {
      const float run = glm::fract(dice_.Roll() + 1.2f * time_);
      const Vec3 at = foot + box_.Outwards(dice_.Angle()) * 0.9f + box_.y * (0.2f + 1.6f * run);
      brush_.Stamp(Shape::Spark, at, Broadside(box_.y) * 0.25f, box_.y * 0.3f, Shine(Arch(run)));
    }
  }

  void Bolt() {
    // The seed changes sixteen times a second, and the bolt holds its shape in between.
    Dice flicker(seed_, static_cast<uint32_t>(16 * time_));
    const Vec3 foot = box_.centre - box_.y, side = Broadside(box_.y);
    const int steps = std::clamp(static_cast<int>(2.2f * glm::length(box_.y)), 5, 20);
    const float thick = std::clamp(0.5f * width_, 0.1f, 0.4f);
    // The dice are passed by value, so the two strokes given flicker bend alike and the halo stays
    // behind its core. The third has other dice and wanders by itself.
    const auto zigzag = [&](Shape shape, float halfWidth, Dice bends, Ink ink) {
      float swing = bends.Roll() < 0.5f ? -width_ : width_;
      brush_.Ribbon(shape, steps, [&](float t) {
        swing = -swing;
        // Both ends stay on the axis, so the bolt still meets the ground at its foot. swing
        // changes side at each rib, which needs the ribs to be asked for once each and in order.
        const float bend = t > 0 && t < 1 ? swing * bends.Between(0, 0.9f) : 0;
        return Rib{foot + box_.y * (2 * t) + side * bend, side * (halfWidth * (0.5f + 0.5f * Arch(t))), ink};
      });
    };
    zigzag(Shape::Veil, 2.8f * thick, flicker, Halo(0.55f));
    zigzag(Shape::Ray, thick, flicker, color_);
    zigzag(Shape::Ray, 0.4f * thick, Dice(seed_, static_cast<uint32_t>(23 * time_), 1), color_);
    StampFacing(brush_, view_, Shape::Glow, foot, 4 * thick, 0, color_);
    StampFacing(brush_, view_, Shape::Star, foot, 3 * thick, flicker.Angle(), color_);
  }

  void Crescent() {
    const auto blade = [&](Shape shape, float back, float depth, Ink ink) {
      brush_.Ribbon(shape, 20, [&](float t) {
        const float across = -std::cos(kPi * t), bulge = Arch(t);
        const float half = depth * bulge * std::sqrt(bulge);
        // Pulling the middle back by 0.75 of the half width makes a wider blade grow mostly
        // backwards: its front edge gains 0.25 of it, its rear 1.75.
        return Rib{box_.At({across * (1 - 0.3f * back), 0, 2 * bulge - 1 - back - 0.75f * half}),
                   box_.z * half, ink};
      });
    };
    blade(Shape::Veil, -0.1f, 1.1f, Halo(0.45f));
    const float echo = glm::fract(4 * time_);
    // Four times a second the echo falls from 0.4 to 1.2 behind the blade, and narrows as it goes.
    blade(Shape::Blade, 0.4f + 0.8f * echo, 0.35f, {color_, 0.6f * Arch(echo)});
    blade(Shape::Blade, 0, 0.75f, {color_, 1.2f});
  }

  void Whirl() {
    constexpr int kCoils = 7;
    const Vec3 foot = box_.centre - box_.y;
    const auto axisAt = [&](float height) {
      // The sway grows with height and is 0 at the foot, which therefore stays put.
      return foot + box_.y * (2 * height) + box_.Outwards(4 * time_ + 5 * height) * (0.09f * height);
    };
    brush_.Ribbon(Shape::Veil, 6, [&](float t) {
      return Rib{
          axisAt(t), Broadside(box_.y) * (width_ * (0.35f + t)), {color_, 0.8f * Arch(0.15f + 0.85f * t)}};
    });
    for (int coil = 0; coil < kCoils; ++coil) {
      const float height = (coil + 0.6f) / kCoils, radius = 0.22f + 0.78f * height * std::sqrt(height);
      // Low coils spin faster than high ones: about 12.7 radians a second for the lowest and 9.2
      // for the highest.
      const float turn = dice_.Angle() + time_ * (13 - 4 * height);
      brush_.Ribbon(Shape::Ray, 18, [&](float t) {
        const Vec3 out = box_.Outwards(turn + 5.2f * t);
        return Rib{axisAt(height + 0.06f * (t - 0.5f)) + out * radius,
                   (out + kUp * (0.5f * width_)) * ((0.15f + 0.08f * height) * Arch(t * t)),
                   {color_, 1.2f}};
      });
    }
  }

  void Ring() {
    const Vec3 centre = box_.centre + kUp * 0.03f;
    // For a width of 2 the band is 0.28 and inside 0.93, so the hoop's middle runs at 1.86.
    // Dividing by no less than the band keeps inside at 0.5 or more, even for a width of 0.
    const float band = std::clamp(0.14f * width_, 0.08f, 0.32f),
                inside = 1 - 0.5f * band / std::max(width_, band);
    brush_.Hoop(Shape::Veil, centre, box_.x * inside, box_.z * inside, 2.2f * band, Halo(0.5f));
    brush_.Hoop(Shape::Ray, centre, box_.x * inside, box_.z * inside, band, color_);
    for (int i = 0; i < 3; ++i) {
      const Vec3 out = box_.Outwards(3 * time_ + i * 2 * kPi / 3) * inside;
      StampFacing(brush_, view_, Shape::Star, centre + out, 1.7f * band, 2 * time_, Shine(1));
    }
  }

  Brush& brush_;
  const Viewpoint& view_;
  Box box_;
  Color color_;
  uint32_t seed_;
  // This must stay declared before time_, whose first value takes a roll from it to put auras out
  // of step with each other.
  Dice dice_;
  float time_, width_;
};

}  // namespace

void PaintAuras(Brush& brush, const Viewpoint& view) {
  constexpr float kWithHalo = 1.3f;
  for (const Aura* aura : Aura::All()) {
    const Box box = Box::Of(aura->object(), aura->size, aura->offset);
    // The radius is widened because halos reach past the box, and would otherwise vanish while
    // still partly in the picture.
    if (aura->color.a > 0 && view.Sees(box.centre, kWithHalo * box.radius()))
      Light(brush, view, box, aura->color, SeedOf(aura->object())).Paint(aura->form);
  }
}

}  // namespace sb
