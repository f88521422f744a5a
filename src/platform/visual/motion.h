#pragma once

namespace sb {

// What a model's body does during a clip. The renderer turns it into a pose, part by part.
enum class Motion {
  Still,
  Idle,    // breathes, hovers
  Walk,    // waddles, flaps, slithers
  Dash,    // the same, leaning and faster
  Strike,  // winds up for the first half of the clip, lunges at its middle, recovers
  Cast,    // rears up with raised arms, and releases at the middle
  Spin,    // one full turn
  Cheer,   // hops with raised arms
  Fall,    // topples over and stays down
  Die,     // crumbles away to nothing
  Rise,    // gets up again
};

}  // namespace sb
