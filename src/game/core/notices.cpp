/*
 * Fades labels and images by lowering their alpha a little each frame, and deactivates their
 * object once nothing is left to see. The label classes share one helper, while the image runs
 * through growing, holding and fading, and reaches its alpha through a virtual call so that the
 * masked variant can keep a second image in step.
 */
#include "game/core/notices.h"

namespace sb {
namespace {

void FadeThenHide(Label& label, float speed) {
  // The frame that brings alpha to 0 leaves the object active; the next one hides it.
  if (label.color.a > 0) {
    label.color.a = std::max(0.f, label.color.a - Time::realDelta * speed);
  } else {
    label.object().SetActive(false);
  }
}

}  // namespace

void Fadeout_Text::Show() {
  text().color = kWhite;
  object().SetActive(true);
}

void Fadeout_Text::Show(std::string words) {
  Show();
  text().SetText(std::move(words));
}

void Fadeout_Text::ShowTerm(std::string term) {
  Show();
  text().SetTerm(std::move(term));
}

void Fadeout_Text::OnUpdate() { FadeThenHide(text(), 1); }

void Fadeout_Text_edit::OnUpdate() { FadeThenHide(object().Need<Label>(), speed); }

void FadeIn_Out::OnUpdate() {
  Vec3& scale = object().localScale;
  // Growth goes by frames, not time: 0.2 a frame fills the scale in about five.
  if (scale.x < 1 && !maxSize) scale += 0.2f;
  maxSize |= scale.x >= 1;
  // The short circuit keeps `curTime` at rest until the image is full size, so the one-second hold
  // starts there.
  if (!maxSize || (curTime += Time::realDelta) <= 1) return;

  const float alpha = object().Need<Image>().color.a - 0.01f;
  if (alpha > 0) return SetAlpha(alpha);
  curTime = 0;
  maxSize = false;
  object().SetActive(false);
  // Full alpha goes through the virtual call as the object hides, leaving both images opaque for
  // the next showing.
  SetAlpha(1);
  scale = Vec3(0);
}

void FadeIn_Out_Mask::OnStart() {
  FadeIn_Out::OnStart();
  img->SetActive(true);
}

void FadeIn_Out_Mask::SetAlpha(float alpha) {
  FadeIn_Out::SetAlpha(alpha);
  img->Need<Image>().color.a = alpha;
  // Only the reset passes exactly 1, as each fade step has just subtracted 0.01.
  if (alpha == 1) img->SetActive(true);
}

}  // namespace sb
