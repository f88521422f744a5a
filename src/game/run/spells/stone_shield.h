// A ring of stone raised around the player on its cool-down, with no target needed. From the start of the
// raising until the shield has crumbled she is in shield mode, and enemy hits pass her by.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class Cast_EarthShield final : public Caster {
 public:
  Cast_EarthShield() : Caster(Spell::StoneShield) {}

  float duration = 3;
  // The share of her maximum hit points that a card heals.
  float Heal = 0.2f;

  void Cast_Magic() override;

 private:
  void OnCreate() override;
  // Counts only while no shield is up; the shield restarts the count when it is gone.
  void Cycle() override;
};

// The stone bursting up around her; the shield proper rises out of it.
class Cast_Shield final : public Component {
 public:
  float existTime = 3;

 private:
  void OnStart() override { isCastMagic = false; }
  void OnUpdate() override;

  bool isCastMagic = false;
};

class EarthShield final : public Component {
 public:
  float existTime = 3;

  void ChangeStateCollider(bool state);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Crumble();

  float curTime = 0;
  bool returnShield = false;
};

// The dust of the shield falling apart.
class ReturnShield final : public Component {
  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace sb
