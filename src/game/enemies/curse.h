// The crowd curse, which slows a player who lets enemies pile up, and the warnings that go with it.
#pragma once

#include "platform/ui/graphics.h"

namespace sb {

// While `existEnemy` or more are alive, every thirty seconds take a twentieth off her speed. At half as many
// the curse lifts.
class Cursemovespeed final : public Component {
 public:
  Ref<Object> CurseWarning_Panel, CurseIcon, CurseEffect, CurseAura;
  // The kill progress bar, if the scene has one.
  Ref<Object> StepBossSlider;
  Ref<Label> CurseWarning_Text, CurseTimer, CurseIcon_Text;
  // Where the king taunts her: before he has come, and in the fight.
  Ref<Object> BossMent, VsBossMentObj;
  Ref<Label> BossMent_Text, VsBossMentTxt;
  // The story stages have their own.
  int existEnemy = 100;

  int stacks() const { return curseCount; }
  void ResetCurse();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Begin();
  void Taunt();
  void CountDown();
  void Deepen();
  void Lift();
  void RestoreSpeed() const;

  bool firstPopup = false, startCurse = false;
  float curTime = 0;
  float orginspeed = 0;
  int curseCount = 0;
};

// The warning at the scene's first curse.
class Cursemovespeed_Panel final : public Component {
 public:
  void Curse_Panel();
};

// When the countdown starts, and when the curse lifts.
class speedCurse_Text1 final : public Component {
  void OnStart() override;
};
class speedCurse_Text2 final : public Component {
  void OnStart() override;
};

// Hides its object that many game seconds after it was shown.
class HideAfter : public Component {
 public:
  explicit HideAfter(float seconds) : seconds_(seconds) {}

 private:
  void OnEnable() override;

  float seconds_;
};

struct CurseEffect final : HideAfter {
  CurseEffect() : HideAfter(5) {}
};

struct VsBossMentObj final : HideAfter {
  VsBossMentObj() : HideAfter(3) {}
};

class VoduraCurse_Info final : public Component {
 public:
  Ref<Object> Curse_Info;

  void OpenCurseInfo();
  void CloseCureseInfo();
};

// The warning before a boss fight.
class VSBossBottomText final : public Component {
 public:
  Ref<Label> BottomText;
  Ref<Object> Background;
  // Protection items held.
  int defend = 0;

  void AcceptBoss();
  void DeniedBoss();

 private:
  void OnStart() override;
};

}  // namespace sb
