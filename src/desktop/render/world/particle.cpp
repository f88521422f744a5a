/*
 * Works out any particle directly from its emitter, slot, time and seed, so nothing is stored or
 * stepped between frames. `ParticleAt` finds which life a slot is in and how old it is, then
 * `Move` and `Dress` fill in the rest. `Move` must go on with the same dice, in the same order of
 * rolls, for a particle to keep its path.
 */
#include "desktop/render/world/particle.h"

#include "desktop/render/world/dice.h"

namespace sb {
namespace {

// Shares of a life.
constexpr float kFadeIn = 0.12f, kFadeOut = 0.25f;

// How far a speed of 1 has carried a particle against the drag.
float Travel(const Emitter& emitter, float age) {
  // With drag 2 the distance nears 0.5 and never passes it. No drag needs its own case, as the
  // formula would divide by zero.
  return emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
}

void Move(const Emitter& emitter, Dice& dice, Particle& particle) {
  const float age = particle.age;
  const Vec3 direction = dice.Direction();
  // The cube root fills the ball evenly instead of crowding its centre.
  const Vec3 birthplace = emitter.origin + emitter.scatter * direction * std::cbrt(dice.Roll());
  const float speed = dice.Between(emitter.speed.from, emitter.speed.to);
  const Vec3 launch = dice.Direction() * emitter.spread * speed;
  // A negative speed runs the path inwards: at speed -2, life 1 and no drag, a particle starts 2
  // away and arrives as it dies.
  const float travel = Travel(emitter, age) - (speed < 0 ? Travel(emitter, emitter.life) : 0);
  const Vec3 fall = kUp * (-emitter.gravity * age);
  particle.position = birthplace + launch * travel + (emitter.drift + 0.5f * fall) * age;
  particle.velocity = launch * std::exp(-emitter.drag * age) + emitter.drift + fall;
  if (emitter.swirl == 0) return;
  const Quat turn = Yaw(emitter.swirl * age);
  particle.position = turn * particle.position;
  // Uses the position already turned, so the order matters.
  particle.velocity =
      turn * particle.velocity + glm::cross(kUp, particle.position) * glm::radians(emitter.swirl);
}

void Dress(const Emitter& emitter, Particle& particle) {
  const float lived = particle.age / emitter.life;
  // A ring is a wave, which leaps out and then slows.
  const float grown = emitter.sprite == Emitter::Sprite::Ring ? lived * (2 - lived) : lived;
  particle.size = Lerp(emitter.size.from, emitter.size.to, grown);
  particle.color = Lerp(emitter.color, emitter.endColor.value_or(emitter.color), lived);
  // Only streams fade in; a burst starts at full strength.
  particle.color.a *= std::min({1.f, (1 - lived) / kFadeOut, emitter.stream ? lived / kFadeIn : 1});
}

}  // namespace

std::optional<Particle> ParticleAt(const Emitter& emitter, int slot, float time, uint32_t seed) {
  const float stagger = emitter.stream ? emitter.life * slot / emitter.count : 0;
  const float sinceFirst = time - emitter.delay - stagger;
  if (sinceFirst < 0 || emitter.life <= 0) return std::nullopt;
  const float generation = std::floor(sinceFirst / emitter.life);
  const float age = sinceFirst - generation * emitter.life;
  // `time - age` is the moment of birth, so particles born before `until` live out their lives. A
  // burst has one generation.
  if (emitter.stream ? time - age > emitter.until : generation > 0) return std::nullopt;

  Dice dice(seed, slot, static_cast<uint32_t>(generation));
  Particle particle{.age = age, .quirk = dice.Between(-1, 1)};
  Move(emitter, dice, particle);
  Dress(emitter, particle);
  return particle;
}

bool IsEmitting(const Emitter& emitter, float time) {
  return time >= emitter.delay && time <= (emitter.stream ? emitter.until : emitter.delay) + emitter.life;
}

// Adds up the worst cases, so it may overshoot. Swirl is left out because turning about the origin
// keeps the distance.
float ReachOf(const Emitter& emitter) {
  const auto largest = [](Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); };
  const float speed = std::max(std::abs(emitter.speed.from), std::abs(emitter.speed.to));
  const float carried = glm::length(emitter.drift) + 0.5f * std::abs(emitter.gravity) * emitter.life;
  return glm::length(emitter.origin) + largest(emitter.scatter) + carried * emitter.life +
         speed * largest(emitter.spread) * Travel(emitter, emitter.life) +
         std::max(emitter.size.from, emitter.size.to);
}

}  // namespace sb
