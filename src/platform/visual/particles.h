// Particle effects. Only the playback time is state: the renderer works out every particle from that time and
// a seed, in the object's own space, so an effect costs nothing while it is not drawn.
#pragma once

#include <optional>

#include "platform/world/object.h"

namespace sb {

struct Emitter {
  // All face the camera but the ring, which lies level. Sparks and drops point the way they move.
  enum class Sprite { Glow, Dot, Star, Spark, Smoke, Shard, Ring, Petal, Drop, Flame, Cross, Bubble };
  struct Range {
    float from, to;
  };

  Sprite sprite = Sprite::Glow;
  // At birth and at death. Every particle also fades out at the very end of its life.
  Color color = kWhite;
  std::optional<Color> endColor = {};
  Range size = {0.3f, 0};
  // Light adds to what is behind it; anything else covers it.
  bool additive = false;

  // `count` particles at `delay`; or, if `stream`, that many alive at a time from `delay` until `until`.
  int count = 8;
  float life = 0.5f;
  bool stream = false;
  float delay = 0;
  float until = 1e9f;

  // Born anywhere inside the ellipsoid with these half-axes around `origin`.
  Vec3 origin{0};
  Vec3 scatter{0};
  // Each moves with `drift` plus a speed from this range in a random direction, scaled per axis by `spread`.
  // A negative speed makes particles start outside and gather to their birthplace.
  Range speed = {0, 0};
  Vec3 spread{1};
  Vec3 drift{0};
  float gravity = 0;
  // How quickly the random speed dies down, per second.
  float drag = 0;
  // Degrees a second about the object's y axis.
  float swirl = 0;
};

class Particles final : public Listed<Particles> {
 public:
  explicit Particles(std::vector<Emitter> effect) : emitters(std::move(effect)) {}

  std::vector<Emitter> emitters;

  // Game seconds since activation or the last `Play`; it keeps counting after the last particle is gone.
  float time() const { return playing_ ? static_cast<float>(Time::now - startedAt_) : 0; }
  bool playing() const { return playing_; }
  uint32_t seed() const { return seed_; }
  void Play();
  void Stop() { playing_ = false; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  double startedAt_ = 0;
  uint32_t seed_ = 0;
  bool playing_ = false;
};

}  // namespace sb
