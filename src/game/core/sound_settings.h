// The level and the mute switch of each mixer group, as the settings store keeps them.
#pragma once

#include "platform/services/services.h"

namespace sb {

struct SoundSetting {
  Audio::Group group;
  std::string_view levelKey, muteKey;

  float level() const { return services().settings->Get(levelKey, 0.f); }
  bool muted() const { return services().settings->Get(muteKey, 0) == 1; }
  void StoreLevel(float decibels) const { Store(levelKey, decibels); }
  void StoreMuted(bool on) const { Store(muteKey, on ? 1 : 0); }

  // Sets the mixer to the stored level, or to `decibels`; a muted group stays silent.
  void Apply() const { Apply(level()); }
  void Apply(float decibels) const {
    services().audio->SetDecibels(group, muted() ? Audio::kSilence : decibels);
  }

 private:
  static void Store(std::string_view key, Settings::Value value) {
    services().settings->Set(key, std::move(value));
    services().settings->Flush();
  }
};

inline constexpr SoundSetting kMusicSetting{Audio::Group::BGM, "BGsound_volume", "BGM_Mute"};
inline constexpr SoundSetting kEffectSetting{Audio::Group::Effect, "EffectSound_Volume", "Effect_Mute"};

}  // namespace sb
