// What the casters on the player share. Each copies its values from the record at creation, even while it is
// switched off, and keeps its count when it is switched off and on.
#pragma once

#include "game/run/spells/spell.h"
#include "platform/world/object.h"

namespace sb {

class SearchingTarget;

class Caster : public Component {
 public:
  // Cards take a cool-down no lower than this, and the run's cool-down factor none lower either. A spell
  // whose cast reports at once would otherwise cast in every frame, and pile up its objects.
  static constexpr float kShortestCoolDown = 0.1f;

  const Spell spell;
  float Magic_CoolTime = 1;
  float Magic_CurTime = 0;
  // A cast is out, and the count waits for its object to report the launch.
  bool isSummonMagic = false;
  bool isMagic_Launched = false;

  // As the cards left it, but never below the shortest. The stuck-reset limits count from this, so that none
  // restarts the count before it is done.
  float CoolTime() const;
  // With the run's cool-down factor, and never quite zero.
  float CoolDown() const;
  virtual void Cast_Magic() = 0;
  virtual void ResetData();

  // Switch it off and on around an area change.
  virtual void Withdraw() { SetEnabled(false); }
  virtual void Resume() { SetEnabled(true); }

 protected:
  explicit Caster(Spell casterSpell) : spell(casterSpell) {}

  // One frame in the life of a living player's caster. This is the hand-shake: count, cast at a target, wait
  // for the report or for `StuckLimit`, count again.
  virtual void Cycle();
  virtual float StuckLimit() const { return CoolTime() * 1.5f; }

  bool Ready() const { return Magic_CurTime >= CoolDown() && !isSummonMagic; }
  SearchingTarget& aim() const;
  // Her position at that height.
  Vec3 Here(float height) const { return AtHeight(object().position(), height); }

 private:
  void OnUpdate() final;
};

// Null if the player has no such caster.
Caster* CasterOf(Spell spell);

}  // namespace sb
