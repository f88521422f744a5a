// The first seconds of a launch: the makers' logos, then the game's own.
#pragma once

#include "platform/services/audio_source.h"
#include "platform/ui/graphics.h"

namespace sb {

// Either sequence takes six seconds and ends in the scene "Logo". The pictures and the notice start
// transparent.
class StartManager final : public Component {
 public:
  Ref<Object> Logo;
  Ref<Image> Pellucan, Taptap, Grade;
  Ref<Label> GoodGameText;

  void ActivePellucanLogo();
  void ActivePellucanLogo_withTapTap();

 private:
  Routine ShowLogos();
  Routine ActiveGoodGame();
};

// Brings the mixer to the player's settings and plays the logo's tune. The scene's animation calls the
// methods.
class LogoSound final : public Component {
 public:
  Ref<AudioSource> shhh_sound, BG_sound;
  // The volume that the tune loses each frame once it is hushed.
  float offset = 0.01f;

  void shhh_sound_Play();
  void nextScene();

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool volumeDown = false;
};

}  // namespace sb
