// The magnet, which pulls in a run's drops. It is either owned for good, or free until a stored time.
#pragma once

#include "game/core/notices.h"

namespace sb {

// Lengthens the free period or begins one, and reports it. The caller saves and starts the countdown.
void GrantMagnet(int minutes, std::string_view method);
// Makes it the player's for good.
void OwnMagnet();

// What the next magnet ad grants: five minutes more for each one watched, up to thirty.
int NextAdMagnetMinutes();
// "freemagnet5min" to "freemagnet30min".
std::string NextAdMagnetTerm();

// The ticket with its countdown and switch. It is also what ends the free period.
class FreeMagnetic final : public Component {
 public:
  Ref<Object> FreeTiecket;
  Ref<Object> MagnetToggle;
  Ref<Label> FreeMagnetTimer;

  void StartTimer();
  void ToggleMagnetic();
  void PurchaseMagnet();

 private:
  void OnCreate() override;
  void OnEnable() override { StartTimer(); }
  void OnLateUpdate() override;
  Routine MagneticTimer();
  void Expire();

  RoutineHandle countdown_;
};

// The gift of the very first play.
class OpenEvent final : public Component {
 public:
  Ref<Fadeout_Text> Warning;
  Ref<Object> FirstUser_Panel;
  Ref<FreeMagnetic> FM;

 private:
  void OnStart() override;
  void FirstUser_Magnet();
};

// For testing: switches the free period on without giving it any time.
class GetFreeMagnetic final : public Component {
 public:
  void GetFree_Magnetic();
};

// "04 : 07", and from an hour up "02 : 00 : 30".
std::string CountdownText(double seconds);

}  // namespace sb
