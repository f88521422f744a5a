/*
 * Queues the strokes of one ground pattern on a brush, for a square that repeats without seams.
 * `PaintPattern` builds a `Pattern` and runs the one method that matches; each lays down its
 * layers from the bottom up, since later strokes cover earlier ones. `Spread` and `Courses` choose
 * places, the small painters draw a thing there, and nearly all strokes pass through `Wrapped`,
 * which repeats them across the edges. All chance comes from one set of dice, so an added roll
 * changes everything painted after it.
 */
#include "desktop/render/world/ground_patterns.h"

#include "desktop/render/world/dice.h"
#include "desktop/render/world/strokes.h"

namespace sb {
namespace {

// Holds one ground's colours and dice while its pattern is painted.
class Pattern {
 public:
  // Seeding from the base colour gives the same ground the same layout each time it is painted.
  // Blue plays no part in the seed.
  Pattern(Brush& brush, const GroundTexture& ground)
      : brush_(brush),
        base_(ground.base),
        patch_(ground.patch),
        accent_(ground.accent),
        dice_(static_cast<uint32_t>(ground.base.r * 255), static_cast<uint32_t>(ground.base.g * 255)) {}

  // `Spread` takes cells per side, so the counts grow as squares: 16 hazes at the bottom, 289
  // pebbles on top.
  void Dunes() {
    Spread(4, [&](Vec3 at) { Oval(Shape::Haze, at, {5, 2.8f}, {Either(patch_, accent_), 0.6f}); });
    Spread(8, [&](Vec3 at) {
      Oval(Shape::Disc, at, Vec2(1.5f, 0.5f) * Some(), {Either(patch_, accent_), 0.33f});
    });
    Spread(6, [&](Vec3 at) { Ripples(at); });
    Spread(17, [&](Vec3 at) {
      Oval(Shape::Disc, at, Vec2(0.075f, 0.055f) * Some(), {Either(patch_, accent_), 0.9f});
    });
  }

  void Meadow() {
    Spread(4, [&](Vec3 at) { Oval(Shape::Haze, at, {4.5f, 3.5f}, {accent_, 0.22f}); });
    Spread(5, [&](Vec3 at) { Blot(at, 1.5f * Some(), Lerp(base_, patch_, 0.6f)); });
    Spread(6, [&](Vec3 at) { Blot(at, 0.7f * Some(), Lerp(base_, accent_, 0.13f)); });
    Spread(15, [&](Vec3 at) { Blades(at, Either(Darker(patch_, 0.06f), Lerp(base_, accent_, 0.4f))); });
    Spread(9, [&](Vec3 at) { Blossom(at); });
  }

  void Rock() {
    Spread(4, [&](Vec3 at) {
      Oval(Shape::Haze, at, {5, 3.5f}, {Either(accent_, Darker(base_, 0.3f)), 0.3f});
    });
    Spread(5, [&](Vec3 at) { Blot(at, 1.3f * Some(), Darker(base_, 0.06f)); });
    Spread(14, [&](Vec3 at) { Blades(at, Either(Darker(base_, 0.15f), Lerp(base_, accent_, 0.5f))); });
    Spread(5, [&](Vec3 at) { Outcrop(at); });
    Spread(9, [&](Vec3 at) { Stone(Shape::Disc, at, Vec2(0.15f, 0.11f) * Some(), 0, patch_); });
  }

  void Cobbles() {
    Spread(5, [&](Vec3 at) { Blot(at, 1.5f * Some(), Darker(base_, 0.1f)); });
    Spread(13, [&](Vec3 at) { Blades(at, Either(Darker(base_, 0.25f), Lerp(base_, accent_, 0.3f))); });
    // Gives 720 places, each 1 wide and 0.8 deep, which a stone of about 0.5 by 0.39 half-size
    // nearly fills.
    Courses(24, 30, [&](Vec3 at) {
      // Winding paths, which crumble at their edges.
      const Vec3 angle = at * (2 * kPi / kPatternSide);
      // The product is near 0 along two sets of winding curves, which are the paths. Only whole
      // multiples of the angles are used, so paths carry on across the square's edges.
      const float offPath = std::abs(std::sin(angle.x + 0.7f * std::sin(angle.z)) *
                                     std::sin(angle.z + 0.6f * std::sin(2 * angle.x)));
      // Below 0.1 a stone is always laid, above 0.3 only one in 25 is. In between the random limit
      // frays the edge.
      if (offPath > dice_.Between(0.1f, 0.3f) && dice_.Roll() > 0.04f) return;
      const Vec2 half = Vec2(0.5f, 0.39f) * dice_.Between(0.85f, 1.05f);
      const float turn = dice_.Between(-0.13f, 0.13f);
      Stone(Shape::Slab, at, half, turn, Lerp(patch_, base_, dice_.Between(0, 0.6f)));
    });
    Spread(3, [&](Vec3 at) { Oval(Shape::Haze, at, {5.5f, 3.5f}, {accent_, 0.2f}); });
  }

  void Ash() {
    Spread(5, [&](Vec3 at) { Blot(at, 1.6f * Some(), Lerp(base_, patch_, 0.55f)); });
    Spread(7, [&](Vec3 at) {
      Oval(Shape::Disc, at, Vec2(1.2f, 0.4f) * Some(), {Lighter(base_, 0.2f), 0.22f});
    });
    // Veins go under the specks and the glowing dots that follow.
    Spread(5, [&](Vec3 at) { Vein(at); });
    Spread(16, [&](Vec3 at) {
      Oval(Shape::Disc, at, Vec2(0.08f, 0.06f) * Some(), Either(patch_, Lighter(base_, 0.15f)));
    });
    Spread(7, [&](Vec3 at) { Oval(Shape::Haze, at, Vec2(0.11f) * Some(), accent_); });
  }

  void Stars() {
    Spread(4, [&](Vec3 at) {
      Oval(Shape::Haze, at, Vec2(5.5f, 3.5f) * Some(), {Either(patch_, Darker(base_, 0.4f)), 0.9f});
    });
    Spread(5, [&](Vec3 at) {
      Oval(Shape::Wisp, at, Vec2(3, 1.5f) * Some(), {Lerp(patch_, accent_, 0.2f), 0.4f}, 0.5f);
    });
    Spread(24, [&](Vec3 at) {
      Oval(Shape::Disc, at, Vec2(0.04f) * Some(), {accent_, dice_.Between(0.2f, 0.7f)});
    });
    Spread(7, [&](Vec3 at) { Oval(Shape::Star, at, Vec2(0.17f) * Some(), {accent_, 0.55f}); });
    Spread(3, [&](Vec3 at) { Constellation(at); });
  }

  void Tiles() {
    constexpr int kTiles = 12;
    constexpr float kSide = kPatternSide / kTiles;
    // Lays the colour of the joints under everything. It needs no wrapping: the square's far
    // corner is about 34 from the origin, and the stamp's cell reaches 48 each way.
    brush_.Stamp(Shape::Disc, Vec3(0), kRight * (2 * kPatternSide), kForward * (2 * kPatternSide),
                 Darker(patch_, 0.12f));
    for (int i = 0; i < kTiles * kTiles; ++i) {
      const int x = i % kTiles, z = i / kTiles;
      // Tiles are centred on the grid's points, so those at 0 straddle the edge and come back on
      // the far side. The colours and flowers match there because 12 divides by both 2 and 3.
      const Vec3 at = Vec3(x, 0, z) * kSide;
      Oval(Shape::Slab, at, Vec2(0.555f * kSide),
           Lighter((x + z) % 2 ? base_ : patch_, dice_.Between(0, 0.07f)));
      if (x % 3 != 0 || z % 3 != 0) continue;
      for (int petal = 0; petal < 6; ++petal)
        Oval(Shape::Disc, at + Heading(petal * kPi / 3) * 0.42f, {0.16f, 0.3f}, {accent_, 0.5f},
             petal * kPi / 3);
    }
    // A second pass, because tiles laid later would cover diamonds already placed at their
    // corners.
    for (int i = 0; i < kTiles * kTiles; ++i)
      Oval(Shape::Slab, Vec3(i % kTiles + 0.5f, 0, i / kTiles + 0.5f) * kSide, Vec2(0.3f),
           Lerp(base_, accent_, 0.7f), kPi / 4);
  }

 private:
  // A size factor that averages 1.
  float Some() { return dice_.Between(0.65f, 1.35f); }
  Color Either(Color a, Color b) { return dice_.Roll() < 0.5f ? a : b; }

  // Once anywhere in each cell of a grid with that many to a side.
  void Spread(int cells, const std::function<void(Vec3)>& paint) {
    // One random point per cell spreads things evenly without visible rows. With 4 cells of side
    // 6, i = 6 is cell (2, 1), and a roll of (0.5, 0.25) lands at (15, 7.5).
    for (int i = 0; i < cells * cells; ++i)
      paint(AtHeight((Vec2(i % cells, i / cells) + dice_.Point()) * (kPatternSide / cells), 0));
  }

  // In staggered rows, as bricks are laid.
  void Courses(int columns, int rows, const std::function<void(Vec3)>& paint) {
    // `rows` must be even, or two rows with the same shift would meet where the square repeats.
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column)
        paint(Vec3((column + row % 2 * 0.5f) / columns, 0, static_cast<float>(row) / rows) * kPatternSide);
    }
  }

  // Calls `paint` with each repeat of a place that comes within `reach` of the square.
  template <class Paint>
  void Wrapped(Vec3 at, float reach, Paint paint) {
    // Something at x = 23.5 with reach 1 is painted there and again at -0.5. `paint` can thus run
    // several times for one thing and must not roll `dice_`, or the halves at opposite edges would
    // differ. A reach that is too small cuts things off at the edge.
    for (int i = 0; i < 9; ++i) {
      const Vec3 repeat = at + Vec3(i % 3 - 1, 0, i / 3 - 1) * kPatternSide;
      if (std::min(repeat.x, repeat.z) > -reach && std::max(repeat.x, repeat.z) < kPatternSide + reach)
        paint(repeat);
    }
  }

  void Oval(Shape shape, Vec3 at, Vec2 half, Ink ink, float turn = 0) {
    const Vec3 up = Heading(turn);
    // The half diagonal covers the cell at any turn.
    Wrapped(at, glm::length(half),
            [&](Vec3 centre) { brush_.Stamp(shape, centre, Across(up) * half.x, up * half.y, ink); });
  }

  void Line(Vec3 from, Vec3 to, float halfWidth, Ink ink) {
    const Vec3 along = to - from, side = Across(Normalized(along)) * halfWidth;
    Wrapped(from, glm::length(along) + halfWidth,
            [&](Vec3 start) { brush_.Stroke(Shape::Line, start, start + along, side, ink); });
  }

  void Blot(Vec3 at, float radius, Color color) {
    for (int i = 0; i < 5; ++i) {
      const Vec3 offset = Heading(dice_.Angle()) * Vec3(0.9f, 0, 0.45f) * radius;
      Oval(Shape::Disc, at + offset, Vec2(0.8f, 0.55f) * radius * Some(), color);
    }
  }

  // Dark below, light above, then the stone over both, so only thin edges of the first two show.
  // The shifts ignore `turn`, so all stones seem lit from the same side.
  void Stone(Shape shape, Vec3 at, Vec2 half, float turn, Color color) {
    Oval(shape, at - kForward * 0.07f, half, Darker(color, 0.2f), turn);
    Oval(shape, at + kForward * 0.025f, half * 0.97f, Lerp(color, accent_, 0.4f), turn);
    Oval(shape, at, half * 0.97f, color, turn);
  }

  void Ripples(Vec3 at) {
    const float phase = dice_.Angle(), length = 1.3f * Some();
    for (int row = 0; row < 3; ++row) {
      const Vec3 middle = at + Vec3(dice_.Between(-0.4f, 0.4f), 0, 0.4f * row);
      const float half = length * (row == 1 ? 1 : 0.65f);
      for (const bool lit : {false, true}) {
        // The extra 1 leaves room for the wave, the line's width and the shift of the lit copy.
        Wrapped(middle + kForward * (lit ? 0.07f : 0), half + 1, [&](Vec3 centre) {
          brush_.Ribbon(Shape::Line, 12, [&](float t) {
            // The wave follows `middle`, not `centre`, so repeats across an edge are identical.
            // Adding the place to x also lines up the waves of the three rows.
            const float x = (2 * t - 1) * half;
            return Rib{centre + Vec3(x, 0, 0.1f * std::sin(2.4f * (x + middle.x) + phase)),
                       kForward * (0.075f * Arch(t)),
                       {lit ? accent_ : patch_, 0.7f}};
          });
        });
      }
    }
  }

  // Each blade's centre is one half-length from its foot, so the three fan out from nearly the
  // same point.
  void Blades(Vec3 at, Color color) {
    const float length = 0.14f * Some();
    for (const float lean : {-0.55f, 0.f, 0.55f})
      Oval(Shape::Disc, at + Heading(lean) * length + kRight * (0.08f * lean), {0.035f, length}, color, lean);
  }

  void Blossom(Vec3 at) {
    const float size = 0.06f * Some(), turn = dice_.Angle();
    for (int petal = 0; petal < 5; ++petal)
      Oval(Shape::Disc, at + Heading(turn + petal * 0.4f * kPi) * (1.3f * size), Vec2(size), accent_);
  }

  void Outcrop(Vec3 at) {
    const float turn = dice_.Angle(), size = Some();
    Stone(Shape::Slab, at, Vec2(0.72f, 0.58f) * size, turn, patch_);
    for (int i = 0; i < 3; ++i) {
      // Steps of 1.5 with less than 1 of chance keep the three side stones at least 0.5 radians
      // apart.
      const Vec3 beside = at + Heading(turn + 1.5f * i + dice_.Roll()) * (1.05f * size);
      const Vec2 half = Vec2(0.42f, 0.32f) * size * Some();
      Stone(Shape::Slab, beside, half, turn + 0.5f * i, Lerp(patch_, base_, dice_.Between(0, 0.5f)));
    }
  }

  // A crack with embers deep in it.
  void Vein(Vec3 at) {
    constexpr int kBends = 6;
    const Vec3 along = Heading(dice_.Angle()) * (1.5f * Some());
    const Dice bends(static_cast<uint32_t>(dice_.Roll() * 1e6f));
    const auto crack = [&](Shape shape, float halfWidth, Ink ink) {
      // Half a crack is at most about 2.03 long and strays 0.35 sideways, so 3 covers it.
      Wrapped(at, 3, [&](Vec3 centre) {
        // A fresh copy for each repeat and each layer replays the same bends, which keeps the
        // embers inside the crack.
        Dice bend = bends;
        brush_.Ribbon(shape, kBends, [&](float t) {
          return Rib{centre + along * (2 * t - 1) + Across(along) * bend.Between(-0.17f, 0.17f),
                     Normalized(Across(along)) * (halfWidth * Arch(t)), ink};
        });
      });
    };
    crack(Shape::Line, 0.17f, Darker(patch_, 0.2f));
    if (dice_.Roll() < 0.55f) crack(Shape::Line, 0.06f, {accent_, 0.7f});
  }

  void Constellation(Vec3 at) {
    float angle = dice_.Angle();
    for (int i = 0; i < 5; ++i) {
      // The heading changes by at most 1.3 radians a step, so the chain wanders but does not
      // double back on itself.
      const Vec3 next = at + Heading(angle += dice_.Between(-1.3f, 1.3f)) * 1.1f;
      // Five stars need four lines. Each line is laid before the stars at both its ends, which
      // then cover them.
      if (i < 4) Line(at, next, 0.03f, {accent_, 0.22f});
      Oval(Shape::Haze, at, Vec2(0.28f), {accent_, 0.25f});
      Oval(Shape::Disc, at, Vec2(0.07f), {accent_, 0.8f});
      at = next;
    }
  }

  Brush& brush_;
  Color base_, patch_, accent_;
  Dice dice_;
};

}  // namespace

// Only collects strokes: clearing to the base colour and flushing are left to the caller.
void PaintPattern(Brush& brush, const GroundTexture& ground) {
  Pattern pattern(brush, ground);
  switch (ground.pattern) {
    case GroundTexture::Pattern::Dunes: return pattern.Dunes();
    case GroundTexture::Pattern::Meadow: return pattern.Meadow();
    case GroundTexture::Pattern::Rock: return pattern.Rock();
    case GroundTexture::Pattern::Cobbles: return pattern.Cobbles();
    case GroundTexture::Pattern::Ash: return pattern.Ash();
    case GroundTexture::Pattern::Stars: return pattern.Stars();
    case GroundTexture::Pattern::Tiles: return pattern.Tiles();
  }
}

}  // namespace sb
