// How pickups get onto the field, and how they move there.
#pragma once

#include "game/core/arc_movers.h"
#include "game/pools/catalogue.h"

namespace sb {

class CTRL_Buff;
class Collider;
class DirectionalMove;
class PlayerDie;
struct GemColour;

// On the root of every pickup: flies it to where it lands, pulls it in while the magnet is on, and returns it
// to its pool after a minute of active time, counted across reuses. It may be collected once `arrive` is set.
class MagneticItem final : public Hopper {
 public:
  enum class State { Laid, Thrown };
  // Of a soul's trigger, which is well beyond the model, so that brushing past is enough. The other kinds are
  // sized by `SizeTrigger`.
  static constexpr float kRadius = 0.65f;

  State state = State::Laid;

  void MoveToPlayer();
  void ReturnPool();

 private:
  void OnEnable() override { arrive = false; }
  void OnStart() override;
  void OnUpdate() override;

  float timer = 0;
  Ref<DirectionalMove> player;
  Ref<PlayerDie> death;
  Ref<CTRL_Buff> buffs;
};

// Gives a coin, gem, bottle or scroll the trigger of its kind at item range `range`: coins and gems round,
// bottles and scrolls a standing box. Other kinds keep theirs.
void SizeTrigger(Collider& trigger, Kind kind, float range);

// Each takes a pickup from its pool.
MagneticItem& LayPickup(Kind kind, Vec3 at);
MagneticItem& ThrowPickup(Kind kind, Vec3 from, Vec2 offset, float speed);

// Bronze, silver or gold, at even odds.
Kind AnyCoin();
Kind GemKind(const GemColour& colour);

// An offset from `nearest` to `farthest` to either side, on each axis.
Vec2 OffsetAround(Vec2 nearest, Vec2 farthest);
// The same in whole hundredths, and always beyond `nearest`.
Vec2 ScatterOffset(float nearest, float farthest);

}  // namespace sb
