#pragma once

#include "platform/services/services.h"
#include "platform/world/component.h"

namespace sb {

// Plays one clip at a time through the mixer and falls silent with its object.
class AudioSource final : public Component {
 public:
  explicit AudioSource(std::string clipName = {}, Audio::Group mixerGroup = Audio::Group::Effect)
      : clip(std::move(clipName)), group(mixerGroup) {}

  std::string clip;
  Audio::Group group;
  bool loop = false;
  bool playOnEnable = false;

  // Starts the clip from its beginning, cutting off what the source was playing.
  void Play();
  void Stop();
  // Depends on the sound device, so no rule may hang on it.
  bool playing() const;

  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Audio::Voice voice_ = 0;
  float volume_ = 1;
};

// Plays an effect to its end, whatever becomes of the caller.
void PlayOnce(std::string_view clip, float volume = 1);

}  // namespace sb
