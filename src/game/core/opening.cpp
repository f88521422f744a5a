/*
 * Plays the opening by advancing alphas, colours and timers each frame, and ends by loading the
 * home scene. Captions form a chain in which each one activates the next and sets its `start`; the
 * last calls `goHome` on its successor, which saves before it loads.
 */
#include "game/core/opening.h"

#include "game/core/database.h"
#include "platform/world/world.h"

namespace sb {
namespace {

void SaveAndGoHome() {
  Database::SaveData();
  LoadScene("HomeScene");
}

}  // namespace

void BottomText::OnUpdate() {
  if (!start) return;
  const float step = 1.2f * Time::delta;
  float& alpha = object().Need<Label>().color.a;
  // At 1.2 a second the fade-in takes about 0.83 seconds, and only then does `fadeoOutTime` begin
  // to count.
  if (text_1_fadeIn && alpha < 1) {
    alpha = std::min(1.f, alpha + step);
  } else if ((fadeoOutTime += Time::delta) > 2) {
    // Without clearing this, the falling alpha would drop below 1 and be raised again by the
    // branch above.
    text_1_fadeIn = false;
    alpha = std::max(0.f, alpha - step);
    // `curTime` counts only while the caption is invisible, which leaves a one-second gap before
    // the hand-over.
    if (alpha == 0 && (curTime += Time::delta) > 1) HandOver();
  }
}

void BottomText::HandOver() {
  Next_text->SetActive(true);
  if (object().name != "Text6") {
    // The hand-over repeats every frame while this caption updates, which is harmless here as it
    // only sets the same flag again.
    Next_text->Need<BottomText>().start = true;
  } else if (curTime > 2) {
    // The last caption shows its successor after one invisible second and goes home after two, so
    // the successor is on screen for about a second first.
    Next_text->Need<MoveToHome_Intro>().goHome();
    object().SetActive(false);
    curTime = 0;
  }
}

void Intro::OnUpdate() {
  const auto raise = [](float& channel) { channel = std::min(1.f, channel + 0.5f * Time::delta); };
  if (text1->color.a < 1) {
    raise(text1->color.a);
  } else if (text2->color.a < 1) {
    raise(text2->color.a);
  } else if (Color& color = panel->color; color.r < 1) {
    for (float* channel : {&color.r, &color.g, &color.b}) raise(*channel);
  } else if ((curTime += Time::delta) > 2) {
    LoadScene("HomeScene");
  }
}

void StartIntro::OnStart() {
  Sound->Play();
  // The simple opening has its own timer that loads the home scene, so it must not run beside the
  // animation.
  object().Need<Intro>().SetEnabled(false);
  Simple_Scene->SetActive(false);
  Animation_Scene->SetActive(true);
}

void MoveToHome::goHome() { SaveAndGoHome(); }

void MoveToHome_Intro::goHome() {
  Continue->SetActive(false);
  Loading->SetActive(true);
  SaveAndGoHome();
}

}  // namespace sb
