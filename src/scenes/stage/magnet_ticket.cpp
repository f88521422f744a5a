/*
 * Places the magnet ticket on the stage's HUD and gives it to the controller's ad manager as `FM`.
 */
#include "scenes/stage/magnet_ticket.h"

#include "game/ads/run_ad_manager.h"
#include "scenes/balances.h"

namespace sb {

void AddRunMagnetTicket(const Stage& stage) {
  FreeMagnetic& magnet = AddMagnetTicket(stage.hud, Pin(anchor::kTopRight, {-24, 410}, kMagnetTicketSize));
  stage.controller.Need<AdmobAdManager>().FM = magnet;
}

}  // namespace sb
