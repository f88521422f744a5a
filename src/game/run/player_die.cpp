/*
 * Plays the death out once `playerDie` is set: the sound at once, half speed after 0.35 seconds,
 * the panel and a pause after 1. A pause stops its clock.
 */
#include "game/run/player_die.h"

#include "game/core/effect_sounds.h"
#include "game/run/game_manager.h"
#include "game/run/movement.h"

namespace sb {

bool PlayerIsDead() { return TheController<PlayerDie>().playerDie; }

void PlayerDie::Clear() {
  playerDie = isDieSound = timechange = false;
  curTime = 0;
}

void PlayerDie::StopMagicCast() { SetEveryoneMoving(false); }

void PlayerDie::OnUpdate() {
  if (!playerDie) return;
  GameManager& manager = object().Need<GameManager>();
  if (manager.isPause) return;
  curTime += Time::delta;
  // The flag stays set until `Clear`, so the sound plays once per death.
  if (!std::exchange(isDieSound, true)) Sounds().DieSound->Play();
  if (curTime > 0.35f && !std::exchange(timechange, true)) Time::scale = 0.5f;
  if (curTime <= 1) return;
  manager.ClearForDiePanel();
  if (DiePanel) DiePanel->SetActive(true);
  curTime = 0;
  manager.OnPauseClick();
  timechange = false;
}

}  // namespace sb
