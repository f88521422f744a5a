/*
 * Chains the launch's pictures and sounds: the makers' logos fade in and out together, the notice
 * follows, and each stage then loads the next scene.
 */
#include "game/core/logos.h"

#include "game/core/sound_settings.h"
#include "platform/world/world.h"

namespace sb {
namespace {

// A second in, a second held, a second out.
Routine FadeInAndOut(std::function<void(float alpha)> show) {
  co_await Tween({.seconds = 1}, show);
  // The delay is the second of full picture. `show` is a by-value parameter kept in the routine's
  // frame, so the reference to it holds across the waits.
  co_await Tween({.seconds = 1, .delay = 1}, [&show](float t) { show(1 - t); });
}

}  // namespace

void StartManager::ActivePellucanLogo() {
  Taptap->object().SetActive(false);
  Pellucan->object().localPosition = Vec3(0);
  ActivePellucanLogo_withTapTap();
}

void StartManager::ActivePellucanLogo_withTapTap() {
  Logo->SetActive(true);
  Run(ShowLogos());
}

Routine StartManager::ShowLogos() {
  co_await FadeInAndOut(
      [this](float alpha) { Pellucan->color.a = Grade->color.a = Taptap->color.a = alpha; });
  co_await ActiveGoodGame();
}

Routine StartManager::ActiveGoodGame() {
  co_await FadeInAndOut([this](float alpha) { GoodGameText->color.a = alpha; });
  LoadScene("Logo");
}

void LogoSound::OnStart() {
  kMusicSetting.Apply();
  kEffectSetting.Apply();
  BG_sound->Play();
}

void LogoSound::OnUpdate() {
  if (!volumeDown) return;
  // Held at 0 so that the test below ends the fade; from full volume, steps of 0.01 take about 100
  // frames.
  BG_sound->SetVolume(std::max(0.f, BG_sound->volume() - offset));
  volumeDown = BG_sound->volume() > 0;
}

void LogoSound::shhh_sound_Play() {
  shhh_sound->Play();
  volumeDown = true;
}

void LogoSound::nextScene() { LoadScene("Intro"); }

}  // namespace sb
