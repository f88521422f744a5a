// Pooled words and numbers that follow their target and go back to their pool when their animation is over.
#pragma once

#include "platform/ui/graphics.h"
#include "platform/visual/animator.h"

namespace sb {

class FloatingText : public Component {
 public:
  Ref<Object> target;
  Ref<Label> label;

  void SetFontSize(float points) { label->size = points * kUnitsPerPoint; }
  void Show(Object& over, std::string text, Color color);

 protected:
  explicit FloatingText(float towardsViewer) : towardsViewer_(towardsViewer) {}

 private:
  static constexpr float kUnitsPerPoint = 1.6f;

  void OnCreate() override;
  void OnLateUpdate() override;

  float towardsViewer_;
  Ref<Animator> anim;
};

class DamageText final : public FloatingText {
 public:
  DamageText() : FloatingText(1) {}
};

class RootItemText final : public FloatingText {
 public:
  RootItemText() : FloatingText(0) {}
};

}  // namespace sb
