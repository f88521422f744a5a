#pragma once

#include "platform/world/object.h"

namespace sb {

// The player's vitals for one scene. While it is switched off, in a pause, none of its timers run.
class PlayerCtrl final : public Component {
 public:
  // Poison or bleeding: it ticks twice a second until three seconds after it was last applied.
  struct Debuff {
    Ref<Object> effect;
    bool on = false;
    double damage = 0;
    float sinceTick = 0;
    float sinceApplied = 0;
  };

  double PlayerMaxHP = 0;
  double PlayerCurHP() const { return _PlayerCurHP; }
  // A decrease is ignored while she is invincible; the event is raised either way.
  void SetPlayerCurHP(double value);
  Event<double> PlayerCurHP_ValueChange;
  float HealthShare() const { return static_cast<float>(_PlayerCurHP) / static_cast<float>(PlayerMaxHP); }

  // The share of the maximum regained each second.
  float GenerationHP = 0;
  int Critical_Chance = 0;
  float Critical_Damage = 1;
  // Of the tracking missile.
  float BaseDamage = 1;
  // Multiplies every cool-down.
  float BaseAttackSpeed = 1;

  bool Invin = false;
  float InvinMaxTime = 1;
  float InvinCoolTime = 0;
  bool ShieldMode = false;
  bool RevivalMode = false;
  Debuff DebufPoison, DebuffBlood;

  // Starts the invincibility window afresh, even if one is running.
  void RestartInvin();
  // Starts her death if she has no hit points left.
  void DieIfSpent();

  void HealHP();
  void MoreMaxHP();
  void IncreaseGenerationHP();
  void IncreaseMoveSpeed();
  void IncreaseMoreDMG() { BaseDamage *= 1.2f; }
  void IncreaseBaseAttackSpeed() { BaseAttackSpeed *= 0.9f; }

 private:
  void OnCreate() override;
  void OnStart() override { CopyFromRecord(); }
  void OnUpdate() override;

  void CopyFromRecord();
  void RaiseHpTo(double value);
  void Regenerate();
  void Suffer(Debuff& debuff);

  double _PlayerCurHP = 0;
  float GenerationHP_Cooltime = 0;
};

}  // namespace sb
