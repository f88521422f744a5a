// Where an emitter's particles are at any time, worked out from the time and a seed alone.
#pragma once

#include <optional>

#include "platform/visual/particles.h"

namespace sb {

// In the space of the emitter's object.
struct Particle {
  Vec3 position, velocity;
  Color color;
  float size;
  // Seconds since its birth.
  float age;
  // From -1 to 1, and fixed for its life: which way it is turned and how it tumbles.
  float quirk;
};

// The particle in one of the emitter's `count` slots; nothing before its birth or after its death.
std::optional<Particle> ParticleAt(const Emitter& emitter, int slot, float time, uint32_t seed);

// False when no particle can be alive.
bool IsEmitting(const Emitter& emitter, float time);

// No part of any particle gets further from the object than this.
float ReachOf(const Emitter& emitter);

}  // namespace sb
