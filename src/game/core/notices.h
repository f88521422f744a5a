// Texts and pictures that show themselves for a moment, in real time, and then hide their own object.
#pragma once

#include "platform/ui/graphics.h"

namespace sb {

// White, and gone in a second.
class Fadeout_Text final : public Component {
 public:
  // Each starts the fade afresh; the first keeps the label's words.
  void Show();
  void Show(std::string text);
  void ShowTerm(std::string term);

 private:
  void OnEnable() override { text().color = kWhite; }
  void OnUpdate() override;
  Label& text() const { return object().Need<Label>(); }
};

// Keeps the label's colour.
class Fadeout_Text_edit final : public Component {
 public:
  float speed = 1;

 private:
  void OnEnable() override { object().Need<Label>().color.a = 1; }
  void OnUpdate() override;
};

// An image that grows in, holds for a second and fades.
class FadeIn_Out : public Component {
 protected:
  void OnStart() override { object().localScale = Vec3(0); }
  virtual void SetAlpha(float alpha) { object().Need<Image>().color.a = alpha; }

 private:
  void OnUpdate() override;

  float curTime = 0;
  bool maxSize = false;
};

// The same, with a second image that fades along.
class FadeIn_Out_Mask final : public FadeIn_Out {
 public:
  Ref<Object> img;

 private:
  void OnStart() override;
  void SetAlpha(float alpha) override;
};

}  // namespace sb
