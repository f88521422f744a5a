/*
 * Finds the audio source and the death state once on creation, then decides anew each frame:
 * either stop condition silences the source, otherwise a finished clip is followed by another
 * pick.
 */
#include "game/core/music.h"

#include "game/run/player_die.h"
#include "platform/world/random.h"

namespace sb {

void BGSoundManager::OnCreate() {
  source_ = object().Need<AudioSource>();
  death_ = FindOn<PlayerDie>("GameController");
}

void BGSoundManager::SelectBGSound() {
  source_->clip = Looks().Pick(BGSound);
  source_->Play();
}

void BGSoundManager::OnUpdate() {
  // An empty `death_` counts as alive, so only `StopMusic` can then silence the source.
  if (StopMusic || (death_ && death_->playerDie)) {
    StopBGSound();
  } else if (!source_->playing()) {
    SelectBGSound();
  }
}

}  // namespace sb
