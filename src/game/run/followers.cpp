/*
 * Places the camera, lights and effects relative to the player. Moves are made in late update,
 * once she has moved, and DrawInStepWith ties the drawing of each object to hers.
 */
#include "game/run/followers.h"

#include "game/pools/pool.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"

namespace sb {

void Follower::OnStart() {
  player = ThePlayer();
  object().DrawInStepWith(player);
}

void CameraTopDown::OnLateUpdate() {
  object().SetRotation(Euler(60, 0, 0));
  Follower::OnLateUpdate();
}

void InvinEffect::OnEnable() {
  object().SetRotation(kNoTurn);
  object().DrawInStepWith(&ThePlayer());
}

void InvinEffect::OnLateUpdate() {
  object().SetPosition(AtHeight(ThePlayer().position(), pos_y));
  // Multiplying from the left turns it about its parent's vertical axis; normalizing stops
  // rounding errors from building up.
  object().localRotation = glm::normalize(Yaw(200 * Time::delta) * object().localRotation);
  if (!ThePlayer<PlayerCtrl>().Invin) ReturnToPool(object());
}

}  // namespace sb
