#include "desktop/render/world/particle.h"
#include "desktop/render/world/strokes.h"

namespace sb {
namespace {

struct Look {
  Shape shape;
  // Radians: how far it may be turned at birth, and how much more each second.
  float tilt = 0, tumble = 0;
  // Points the way it moves.
  bool aimed = false;
};

Look LookOf(Emitter::Sprite sprite) {
  using enum Emitter::Sprite;
  switch (sprite) {
    case Glow: return {Shape::Glow};
    case Dot: return {Shape::Dot};
    case Star: return {Shape::Star, 0.4f, 2};
    case Spark: return {.shape = Shape::Spark, .aimed = true};
    case Smoke: return {Shape::Smoke, 0.6f, 1};
    case Shard: return {Shape::Shard, kPi, 12};
    case Ring: return {Shape::Rim};
    case Petal: return {Shape::Petal, kPi, 5};
    case Drop: return {.shape = Shape::Drop, .aimed = true};
    case Flame: return {Shape::Flame, 0.15f, -0.6f};
    case Cross: return {Shape::Cross};
    case Bubble: return {Shape::Bubble};
  }
  return {Shape::Glow};
}

// The turn that points a sprite's top along `direction` on screen.
float TurnTowards(const Viewpoint& view, Vec3 direction) {
  return std::atan2(-glm::dot(direction, view.right), glm::dot(direction, view.up));
}

// `space` has the object's axes, and `scale` is their mean length.
void Paint(Brush& brush, const Viewpoint& view, const Box& space, float scale, const Emitter& emitter,
           const Particle& particle) {
  const Look look = LookOf(emitter.sprite);
  const Vec3 centre = space.At(particle.position);
  const float half = 0.5f * particle.size, radius = half * scale;
  // Pure light would vanish on bright ground, so it covers a little too.
  const Ink ink(particle.color, 1, emitter.additive ? 0.45f : 1);
  if (emitter.sprite == Emitter::Sprite::Ring) {
    const float band = std::min(0.3f * radius, 0.4f) * (1.1f - particle.age / emitter.life);
    brush.Hoop(look.shape, centre + kUp * 0.03f, space.x * half, space.z * half, band, ink);
    return;
  }
  const float turn = look.aimed ? TurnTowards(view, space.Along(particle.velocity))
                                : particle.quirk * (look.tilt + look.tumble * particle.age);
  StampFacing(brush, view, look.shape, centre, radius, turn, ink);
}

void PaintEffect(Brush& brush, const Viewpoint& view, const Particles& effect) {
  const Box space = Box::Of(effect.object(), Vec3(2));
  const float scale = space.radius() / std::sqrt(3.f), time = effect.time();
  uint32_t seed = effect.seed();
  for (const Emitter& emitter : effect.emitters) {
    ++seed;
    if (!IsEmitting(emitter, time) || !view.Sees(space.centre, ReachOf(emitter) * space.radius())) continue;
    for (int slot = 0; slot < emitter.count; ++slot) {
      if (const auto particle = ParticleAt(emitter, slot, time, seed))
        Paint(brush, view, space, scale, emitter, *particle);
    }
  }
}

}  // namespace

void PaintParticles(Brush& brush, const Viewpoint& view) {
  for (const Particles* effect : Particles::All()) {
    if (effect->playing()) PaintEffect(brush, view, *effect);
  }
}

}  // namespace sb
