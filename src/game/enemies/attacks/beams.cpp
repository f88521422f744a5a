/*
 * Follows the particle playback to switch a beam's collider on and off once, then returns the beam
 * to its pool.
 */
#include "game/enemies/attacks/beams.h"

#include "platform/visual/particles.h"

namespace sb {

void TimedBeam::OnUpdate() {
  Collider& collider = object().Need<Collider>();
  curTime = object().Need<Particles>().time();
  if (curTime >= kOpens && curTime < kCloses && !iscollider) {
    collider.SetEnabled(iscollider = true);
  } else if (curTime >= kCloses && iscollider) {
    // Closing comes before ending: a jump from 0.15 to 0.75 closes the collider now and returns
    // the beam on the next update.
    collider.SetEnabled(iscollider = false);
  } else if (curTime >= kEnds) {
    curTime = 0;
    iscollider = false;
    ReturnToPool(object());
  }
}

}  // namespace sb
