/*
 * Builds what an enemy's attack shows and touches: flat red marks, trigger zones and children that
 * start hidden. Builders hang these pieces on an object, and the clips made here time them, since
 * a clip's track switches or resizes them by the clip's own seconds.
 */
#include "scenes/templates/danger.h"

#include "game/enemies/attacks/beams.h"
#include "game/layers.h"
#include "platform/services/audio_source.h"

namespace sb {
namespace {

constexpr Color kMark = kDangerRed.WithAlpha(0.45f);

}  // namespace

Decal& AddLaneMark(Object& object, float width, float length) {
  return object.Add<Decal>(Decal::Form::Lane, kMark, Vec2(width, length), Vec2(0, length / 2));
}

Decal& AddDiscMark(Object& object, float radius, float ahead) {
  return object.Add<Decal>(Decal::Form::Disc, kMark, Vec2(radius * 2), Vec2(0, ahead));
}

Collider& AddHurtZone(Object& object, Collider::Shape shape, float ahead) {
  Collider& zone = object.Add<Collider>(shape, layer::kEnemyAttack, layer::kPlayer | layer::kObstacle);
  zone.center = kForward * ahead;
  return zone;
}

Object& AddHidden(Object& parent, std::string name) {
  Object& child = parent.AddChild(std::move(name));
  child.SetActive(false);
  return child;
}

Clip Shows(Clip clip, std::vector<Showing> windows) {
  // Replaces whatever track the clip had. Each call sets every listed child on or off, and each
  // name must match a descendant, because the result of Find is used at once.
  clip.track = [windows = std::move(windows)](Object& object, float seconds) {
    for (const auto& [child, from, until] : windows)
      object.Find(child)->SetActive(seconds >= from && seconds < until);
  };
  return clip;
}

ClipEvent SoundAt(float time, std::string clip) {
  return {time, [clip = std::move(clip)](Object&) { PlayOnce(clip); }};
}

Clip TimedBeamClip(Symbol state, float width, float length, float thin, float fade) {
  const auto track = [=](Object& beam, float seconds) {
    const float share = seconds < TimedBeam::kOpens ? Lerp(0.2f, thin, seconds / TimedBeam::kOpens)
                        : seconds < TimedBeam::kCloses
                            ? 1
                            : std::max(0.f, 1 - (seconds - TimedBeam::kCloses) * fade);
    // With a fade of 4, a beam 0.25 seconds past kCloses has a share of 1 - 0.25 * 4 = 0; max
    // keeps it there afterwards.
    beam.Need<Aura>().size = {width * share, width * share, length};
  };
  return {state, Motion::Still, TimedBeam::kEnds, false, {}, track};
}

}  // namespace sb
