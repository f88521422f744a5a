#pragma once

#include <string>

#include "game/core/effect_sounds.h"

namespace sb {

// Every scene with a button needs one.
EffectSoundManager& AddEffectSounds();

// Plays whenever `object` becomes active, to its end even if the object goes first.
void SoundOnEnable(Object& object, std::string clip, float volume = 1);

}  // namespace sb
