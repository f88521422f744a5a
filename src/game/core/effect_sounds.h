/*
 * Gives a scene's scripts one shared set of sound sources, which they reach through `Sounds` and
 * play directly. The lookup by tag is made afresh on each call and nothing is kept, so after a
 * change of scene the new scene's sources are found. A scene that plays effects must therefore
 * carry the tagged object with its sources filled in.
 */
#pragma once

#include "platform/services/audio_source.h"
#include "platform/world/object.h"

namespace sb {

// The effect sounds that a scene shares, on its object tagged "EffectSound".
class EffectSoundManager final : public Component {
 public:
  std::vector<std::string> dmgSound, hurtSound;
  Ref<AudioSource> ButtonSound, PopUpSound, PopDownSound, PlayButton, ErrorSound;
  Ref<AudioSource> DieSound, RevivalSound, DamagedSound, HurtSound;
  Ref<AudioSource> RouletteSound, Coin, Gem, Protect, Fail, Retry, Ready, Fight;
  Ref<AudioSource> BottleSound, CoinSound, Coin2Sound, ScrollSound, GemSound, EnemySoul;
  Ref<AudioSource> EarthSpikeSound, StrikeThunderSound, StrikeThunderSound_Cast;
  Ref<AudioSource> StrikeSphereBalstSound_RiseUp, StrikeSphereBalstSound_RiseDown,
      StrikeSphereBalstSound_Blast;
  Ref<AudioSource> ArcaneChargeBlastSound_Charge, ArcaneChargeBlastSound_Blast;
  Ref<AudioSource> OrbitSphereSound_Make, OrbitSphereSound_Damage, StoneShieldSound_Cast,
      StoneShieldSound_Dispell;

  void PlayButtonSound() { ButtonSound->Play(); }
};

// The current scene's.
inline EffectSoundManager& Sounds() { return *Ref(FindOn<EffectSoundManager>("EffectSound")); }

}  // namespace sb
