// Changing area without a scene load. Each sequence runs, in game time, from when its object is switched on,
// and switches it off again.
#pragma once

#include "platform/visual/ground.h"

namespace sb {

class AreaChange : public Component {
 public:
  // The way leads to the keeper of the soul shop.
  bool goShop = false;
  Ref<Object> Joystick;

  // Showing her also switches on a magnet that she holds.
  void ActiveModel(bool show);

 protected:
  void OnCreate() override;
};

class ArriveTeleportCtrl final : public AreaChange {
 public:
  Template RevivalEffect_1, RevivalEffect_2;

 private:
  void OnEnable() override;
  Routine Arrive();
  void MeetKeeper();
  void ResumeFight();

  bool isFirst = true;
};

class TeleportCtrl final : public AreaChange {
 public:
  Ref<ArriveTeleportCtrl> ArriveTeleport;
  std::shared_ptr<GroundMaterial> Groundmat;
  std::vector<const GroundTexture*> GroundTex;

  static void EnemyMoveStop();
  static void ClearItem();
  static void ClearEnemy();
  void ResetGround();

 private:
  void OnEnable() override;
  Routine Depart();
  void LeaveKeeper();
  void ShowFinalStageGround();
};

// Gone after three seconds.
class RevivalEffect final : public Component {
  void OnEnable() override;
};

// The two steps by which an arrival or a revival brings her in: shielded and alive, then on her feet.
void HeraldPlayer(const Template& effect);
void WelcomePlayer(const Template& effect);

// Lets drops fall again, and the director look for the next kill target.
void ReopenField();

}  // namespace sb
