// How a run begins in the stage scene: the start panel holds it paused until the player is ready, a player
// without a magnet is offered one, and then the arrival brings her in.
#pragma once

#include "platform/world/object.h"

namespace sb {

class StartPanel final : public Component {
 public:
  // The arrival sequence, and the magnet offer that may come before it.
  Ref<Object> Arrive, SuggestionPanel_Mag;

  void CloseStartPanel();

 private:
  void OnStart() override;
};

// The offers that may stand between the start panel and the arrival.
class SuggestionPackage final : public Component {
 public:
  Ref<Object> SuggenstionPanel_Mag, Arrive;

  void ClosePanel();
  void ClosePanel_Mag();
};

// Whether she has a magnet, free or bought.
bool HoldsMagnet();

}  // namespace sb
