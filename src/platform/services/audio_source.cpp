/*
 * A source steers its latest sound through the voice it keeps; PlayOnce keeps none, so its sound
 * cannot be stopped from here.
 */
#include "platform/services/audio_source.h"

namespace sb {

void AudioSource::Play() {
  Stop();
  if (!clip.empty()) voice_ = services().audio->Play(clip, group, volume_, loop);
}

void AudioSource::Stop() {
  // The voice is zeroed as it is passed on, so a second Stop does nothing.
  if (voice_) services().audio->Stop(std::exchange(voice_, 0));
}

bool AudioSource::playing() const { return voice_ && services().audio->IsPlaying(voice_); }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (voice_) services().audio->SetVolume(voice_, volume_);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void PlayOnce(std::string_view clip, float volume) {
  services().audio->Play(clip, Audio::Group::Effect, volume, false);
}

}  // namespace sb
