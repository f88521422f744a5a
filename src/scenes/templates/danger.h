// Pieces for whatever an enemy hurts with: the red mark that tells it first, and the trigger under that mark.
#pragma once

#include "platform/physics/collider.h"
#include "platform/visual/model.h"

namespace sb {

inline constexpr Color kDangerRed = Hex(0xFF2A45);

// A strip from the object forwards, and a disc `ahead` of it.
Decal& AddLaneMark(Object& object, float width, float length);
Decal& AddDiscMark(Object& object, float radius, float ahead = 0);

// Touches the player, and the earth spikes that stop some attacks.
Collider& AddHurtZone(Object& object, Collider::Shape shape, float ahead = 0);

// A child that starts switched off, for a clip to show.
Object& AddHidden(Object& parent, std::string name);

// The seconds of a clip in which the descendant of that name is active; `until` is short of the clip's
// length.
struct Showing {
  std::string_view child;
  float from, until;
};
Clip Shows(Clip clip, std::vector<Showing> windows);

ClipEvent SoundAt(float time, std::string clip);

// The clip of a beam that hurts as `TimedBeam` times it: `thin` of its full width while it aims, full in the
// window in which it hurts, then narrowing by `fade` of its width a second. Its aura is `width` by `length`.
Clip TimedBeamClip(Symbol state, float width, float length, float thin, float fade);

}  // namespace sb
