#pragma once

#include <string>
#include <vector>

#include "game/core/effect_sounds.h"

namespace sb {

// Every scene with a button needs one.
EffectSoundManager& AddEffectSounds();

// The clips of the shared effect sounds, one for each source.
std::vector<std::string> SharedSoundClips();

// Plays whenever `object` becomes active, to its end even if the object goes first.
void SoundOnEnable(Object& object, std::string clip, float volume = 1);

}  // namespace sb
