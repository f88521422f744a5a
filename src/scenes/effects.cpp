/*
 * Makes ready-to-use particle emitters from a colour and a size. Each preset fills in a fresh
 * Emitter, deriving its shades from the one colour and scaling reach, particle size and count by
 * separate rules. Impact and Explosion stack several presets into a list. Delayed, Lasting and
 * Moved take an emitter by value and return the changed copy, so they can be nested around any
 * preset without touching another one.
 */
#include "scenes/effects.h"

namespace sb::fx {
namespace {

using Sprite = Emitter::Sprite;

// Both helpers blend towards a target that has the colour's own alpha, so the shade changes and
// the transparency does not. An amount of 0 gives the colour itself and 1 the target.
Color Lighter(Color color, float amount) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }
Color Darker(Color color, float amount) { return Lerp(color, Hex(0x1B1533).WithAlpha(color.a), amount); }

// A wide effect gets more particles and only somewhat larger ones, so that it stays fine-grained.
float Grain(float size) { return size < 1 ? size : std::sqrt(size); }
// The size is held between 0.7 and 3, which bounds the cost of big effects and keeps small ones
// from thinning out: 12 particles become 8 at size 0.3 and 36 at size 5. Fractions are dropped.
int Count(int atSizeOne, float size) { return static_cast<int>(atSizeOne * std::clamp(size, 0.7f, 3.f)); }

}  // namespace

// A single particle makes the whole effect, so it grows in proportion to size and not by Grain.
Emitter Flash(Color color, float size) {
  return {.color = Lighter(color, 0.4f),
          .endColor = color,
          .size = {1.6f * size, 2.6f * size},
          .count = 1,
          .life = 0.2f};
}

// The particles start fast, are braked by the strong drag and shrink to nothing, so none pops out
// of sight. The halved y spread keeps the burst flat.
Emitter Burst(Color color, float size) {
  return {.sprite = Sprite::Dot,
          .color = Lighter(color, 0.2f),
          .endColor = color,
          .size = {0.5f * Grain(size), 0},
          .count = Count(12, size),
          .life = 0.45f,
          .speed = {5 * size, 9 * size},
          .spread = {1, 0.5f, 1},
          .drag = 6};
}

Emitter Sparks(Color color, float size) {
  return {.sprite = Sprite::Spark,
          .color = Lighter(color, 0.3f),
          .endColor = color,
          .size = {0.8f * Grain(size), 0.15f * Grain(size)},
          .count = Count(9, size),
          .life = 0.35f,
          .speed = {5 * size, 9 * size},
          .spread = {1, 0.5f, 1},
          .gravity = 3,
          .drag = 5};
}

// The ring grows to 2.1 times size, slightly more than the diameter of the radius asked for. It is
// raised by 0.05 so that it does not lie in the plane of the ground.
Emitter Shockwave(Color color, float size) {
  return {.sprite = Sprite::Ring,
          .color = Lighter(color, 0.3f),
          .endColor = color,
          .size = {0.4f * size, 2.1f * size},
          .count = 1,
          .life = 0.35f,
          .origin = {0, 0.05f, 0}};
}

// Slower and longer-lived than Burst. It fades to half the colour's alpha while it swells and
// drifts upwards.
Emitter Puff(Color color, float size) {
  return {.sprite = Sprite::Smoke,
          .color = Lighter(color, 0.2f),
          .endColor = color.WithAlpha(color.a * 0.5f),
          .size = {0.55f * Grain(size), 1.0f * Grain(size)},
          .count = Count(7, size),
          .life = 0.55f,
          .scatter = Vec3(0.2f * size),
          .speed = {2 * size, 4 * size},
          .spread = {1, 0.25f, 1},
          .drift = {0, 0.8f, 0},
          .drag = 4.5f};
}

// Drift and gravity set the life: thrown up at 5.5 against a pull of 17, a chip is back at its
// starting height after 2 * 5.5 / 17 = 0.65 seconds, just as it expires. Change the three
// together.
Emitter Debris(Color color, float size) {
  return {.sprite = Sprite::Shard,
          .color = color,
          .size = {0.36f * Grain(size), 0.2f * Grain(size)},
          .count = Count(8, size),
          .life = 0.65f,
          .scatter = {0.3f * size, 0, 0.3f * size},
          .speed = {size, 2.2f * size},
          .spread = {1, 0.3f, 1},
          .drift = {0, 5.5f, 0},
          .gravity = 17};
}

// The drift of -20 * size over 0.3 seconds makes a tail about 6 times size long. The count is
// fixed, so it does not get denser for larger missiles.
Emitter Trail(Color color, float size) {
  return {.sprite = Sprite::Dot,
          .color = Lighter(color, 0.2f),
          .endColor = color.WithAlpha(color.a * 0.6f),
          .size = {1.7f * size, 0},
          .count = 16,
          .life = 0.3f,
          .stream = true,
          .scatter = Vec3(0.25f * size),
          .speed = {0, 2.5f * size},
          .drift = {0, 0, -20 * size}};
}

// The particles keep their size whatever the disc; a larger size widens the disc and adds more of
// them. They rise about 1.8 * 1.1 = 2 units before they end.
Emitter Motes(Color color, float size) {
  return {.sprite = Sprite::Star,
          .color = Lighter(color, 0.3f),
          .endColor = color,
          .size = {0.6f, 0.15f},
          .count = Count(9, size),
          .life = 1.1f,
          .stream = true,
          .scatter = {size, 0, size},
          .speed = {0, 0.3f},
          .drift = {0, 1.8f, 0},
          .swirl = 40};
}

// Negative speeds pull the particles inwards. At size 1 the slowest covers 2.2 * 0.45 = 0.99,
// about the radius, within its life.
Emitter Charge(Color color, float size) {
  return {.sprite = Sprite::Spark,
          .color = color,
          .endColor = Lighter(color, 0.5f),
          .size = {0.7f * Grain(size), 0.3f * Grain(size)},
          .count = Count(12, size),
          .life = 0.45f,
          .stream = true,
          .speed = {-2.2f * size, -3 * size},
          .swirl = 90};
}

// Negative gravity speeds the flames up as they rise, while they shrink and darken a little.
Emitter Flames(Color color, float size) {
  return {.sprite = Sprite::Flame,
          .color = Lighter(color, 0.15f),
          .endColor = Darker(color, 0.12f),
          .size = {1.5f * Grain(size), 0.3f * Grain(size)},
          .count = Count(16, size),
          .life = 0.6f,
          .stream = true,
          .origin = {0, 0.3f * Grain(size), 0},
          .scatter = {0.75f * size, 0, 0.75f * size},
          .speed = {0, 0.3f},
          .drift = {0, 1.6f * Grain(size), 0},
          .gravity = -4 * Grain(size)};
}

Emitter Bubbles(Color color, float size) {
  return {.sprite = Sprite::Bubble,
          .color = Lighter(color, 0.15f),
          .size = {0.15f, 0.5f},
          .count = Count(7, size),
          .life = 1,
          .stream = true,
          .scatter = {0.85f * size, 0, 0.85f * size},
          .speed = {0, 0.3f},
          .drift = {0, 1.1f, 0}};
}

// Two particles at any size, so the glints stay sparse even when scattered widely.
Emitter Glint(Color color, float size) {
  return {.sprite = Sprite::Star,
          .color = Lighter(color, 0.6f),
          .size = {1.2f * Grain(size), 0},
          .count = 2,
          .life = 0.8f,
          .stream = true,
          .scatter = Vec3(size)};
}

std::vector<Emitter> Impact(Color color, float size) {
  return {Flash(color, size), Burst(color, size), Sparks(color, size)};
}

// The smoke starts 0.06 seconds late, so the flash is seen first. The flash's colour is lightened
// here by 0.4 and again inside Flash, which takes it 1 - 0.6 * 0.6 = 0.64 of the way to white.
std::vector<Emitter> Explosion(Color color, float size) {
  return {Shockwave(color, size),
          Delayed(Puff(Darker(color, 0.45f), size), 0.06f),
          Debris(Darker(color, 0.3f), size),
          Burst(color, size),
          Flash(Lighter(color, 0.4f), size),
          Sparks(Lighter(color, 0.3f), size)};
}

// The end moves along with the start, so a limited stream keeps its length: one that runs from 0
// to 2 and is delayed by 1 runs from 1 to 3.
Emitter Delayed(Emitter emitter, float seconds) {
  emitter.delay += seconds;
  emitter.until += seconds;
  return emitter;
}

Emitter Lasting(Emitter emitter, float seconds) {
  // Counted from the emitter's own delay, so Lasting and Delayed give the same result in either
  // order.
  emitter.until = emitter.delay + seconds;
  return emitter;
}

Emitter Moved(Emitter emitter, Vec3 offset) {
  // Adds to the preset's own origin, so the small lift of a Shockwave or of Flames is kept.
  emitter.origin += offset;
  return emitter;
}

}  // namespace sb::fx
