/*
 * Turns objects a little each frame, the coin by adding to its present rotation and the others by
 * deriving a heading from an accumulated timer.
 */
#include "game/core/rotators.h"

namespace sb {

void RotateCoin::OnUpdate() {
  // Repeated products drift from unit length through rounding, so the result is normalized each
  // time.
  object().localRotation = glm::normalize(object().localRotation * Yaw(speed * Time::delta));
}

void RotateItem::OnUpdate() {
  timer += Time::delta;
  object().SetRotation(LookAlong({std::cos(timer), 90, std::sin(timer)}));
}

void RotatePlayer::OnUpdate() {
  timer += Time::delta;
  player->SetRotation(LookAlong({std::cos(0.9f * timer), 0, std::sin(0.9f * timer)}));
  if (timer > 60) timer = 0;
}

}  // namespace sb
