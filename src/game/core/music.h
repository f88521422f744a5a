#pragma once

#include "platform/services/audio_source.h"

namespace sb {

class PlayerDie;

// Keeps the audio source on its object playing clips drawn from `BGSound`, except while the mage is dead.
class BGSoundManager final : public Component {
 public:
  std::vector<std::string> BGSound;
  bool StopMusic = false;

  void SelectBGSound();
  void StopBGSound() { source_->Stop(); }

 private:
  void OnCreate() override;
  void OnStart() override { SelectBGSound(); }
  void OnUpdate() override;

  Ref<AudioSource> source_;
  Ref<PlayerDie> death_;
};

// The footsteps of the ending, for its animation to start and stop.
class EndingSoundManager final : public Component {
 public:
  Ref<AudioSource> Step1, Step2, Step3;

  void Step1SoundPlay() { Step1->Play(); }
  void Step1SoundStop() { Step1->Stop(); }
  void Step2SoundPlay() { Step2->Play(); }
  void Step2SoundStop() { Step2->Stop(); }
  void Step3SoundPlay() { Step3->Play(); }
  void Step3SoundStop() { Step3->Stop(); }
};

}  // namespace sb
