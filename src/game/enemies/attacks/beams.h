// Beams that strike in one short window of their effect's playback, and go back to their pool when it has
// played.
#pragma once

#include "game/enemies/attacks/attack.h"
#include "platform/physics/collider.h"

namespace sb {

class TimedBeam : public EnemyAttack {
 public:
  // Seconds of playback. A frame that leaps over the whole window never opens it.
  static constexpr float kOpens = 0.1f, kCloses = 0.2f, kEnds = 0.7f;

 private:
  void OnStart() override { object().Need<Collider>().SetEnabled(false); }
  void OnUpdate() override;
  void OnContactStay(Object& other) override { HitPlayer(other, Damage); }

  float curTime = 0;
  bool iscollider = false;
};

struct ShadowBeam final : TimedBeam {};
struct StormBeam final : TimedBeam {};

}  // namespace sb
