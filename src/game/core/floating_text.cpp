/*
 * Places the text over its target after the frame's other updates, until its animation has run
 * out.
 */
#include "game/core/floating_text.h"

#include "game/pools/pool.h"

namespace sb {

void FloatingText::Show(Object& over, std::string text, Color color) {
  target = over;
  label->SetText(std::move(text));
  label->color = color;
}

void FloatingText::OnCreate() {
  anim = object().Get<Animator>();
  object().SetActive(false);
}

void FloatingText::OnLateUpdate() {
  // Without a target the text stays where it is, but still goes back when its time is over.
  if (target) {
    const Vec3 over = target->position();
    object().SetPosition({over.x, object().position().y, over.z - towardsViewer_});
    object().DrawInStepWith(target);
  }
  if (anim->normalizedTime() >= 1.2f) ReturnToPool(object());
}

}  // namespace sb
