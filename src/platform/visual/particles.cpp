/*
 * Restarts the effect's clock with a newly drawn seed at each enabling, and stops it at disabling.
 */
#include "platform/visual/particles.h"

#include "platform/world/random.h"

namespace sb {

void Particles::Play() {
  playing_ = true;
  startedAt_ = Time::now;
  seed_ = Looks().Int(0, 1 << 30);
}

void Particles::OnEnable() {
  Listed::OnEnable();
  Play();
}

void Particles::OnDisable() {
  Listed::OnDisable();
  Stop();
}

}  // namespace sb
