// The red marks on the ground. Each fades, leaves the attack it announces in its own place, turn and scale,
// and goes back to its pool; an area change takes it away with no attack.
#pragma once

#include "game/enemies/attacks/attack.h"
#include "platform/visual/model.h"

namespace sb {

class Telegraph : public EnemyAttack {
 public:
  Ref<Decal> area;

 protected:
  explicit Telegraph(std::optional<Kind> announced) : announced_(announced) {}
  virtual float FadeThisFrame() const { return 1.5f * Time::delta; }

 private:
  void OnEnable() override { area->color.a = 1; }
  void OnUpdate() override;
  void Strike();

  std::optional<Kind> announced_;
};

template <Kind announced>
struct TelegraphOf final : Telegraph {
  TelegraphOf() : Telegraph(announced) {}
};

using FireCleave_TargetArea = TelegraphOf<Kind::EnemyFireCleave>;
using LightningCleave_TargetArea = TelegraphOf<Kind::EnemyLightningCleave>;
using StormCleave_TargetArea = TelegraphOf<Kind::EnemyStormCleave>;
using PoisonCleave_TargetArea = TelegraphOf<Kind::SnakeNaga_PoisonCleave>;
using ShadowCleave_TargetArea = TelegraphOf<Kind::ShadowCleave>;
using StormWall_TargetArea = TelegraphOf<Kind::StormWall>;

// Its bomb is thrown by the enemy itself.
struct Bomb_TargetArea final : Telegraph {
  Bomb_TargetArea() : Telegraph(std::nullopt) {}
};

// The path of a shot. It fades by the frame, not by the clock.
struct TargetArea final : Telegraph {
  TargetArea() : Telegraph(std::nullopt) {}
  float FadeThisFrame() const override { return 0.01f; }
};

void LayPathMarker(Vec3 from, float yaw, float scale = 1);

}  // namespace sb
