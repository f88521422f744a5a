// The emitter presets that spells, attacks and pickups are composed from:
//
//   object.Add<Particles>(std::vector{fx::Burst(kGold, 1), fx::Delayed(fx::Puff(kGrey, 1), 0.1f)});
//
// `size` is roughly the radius that the effect fills, in the object's units. Every preset shows on bright
// sand and on dark ground alike; change any field of the result to make it your own.
#pragma once

#include "platform/visual/particles.h"

namespace sb::fx {

// These play once, and are over within a second.
Emitter Flash(Color color, float size);
Emitter Burst(Color color, float size);
Emitter Sparks(Color color, float size);
// A ring that runs out along the ground.
Emitter Shockwave(Color color, float size);
Emitter Puff(Color color, float size);
// Chips thrown up, that fall back.
Emitter Debris(Color color, float size);

// These go on while the object is active, or until `Lasting` says.
// Behind something of radius `size` that flies along +z.
Emitter Trail(Color color, float size);
// Rising from a disc on the ground.
Emitter Motes(Color color, float size);
// Gathering to the origin.
Emitter Charge(Color color, float size);
Emitter Flames(Color color, float size);
Emitter Bubbles(Color color, float size);
Emitter Glint(Color color, float size);

// A flash, a burst and sparks: something has been struck.
std::vector<Emitter> Impact(Color color, float size);
// An impact with a shockwave, smoke and debris.
std::vector<Emitter> Explosion(Color color, float size);

Emitter Delayed(Emitter emitter, float seconds);
// A stream that stops giving birth that long after it began.
Emitter Lasting(Emitter emitter, float seconds);
Emitter Moved(Emitter emitter, Vec3 offset);

}  // namespace sb::fx
