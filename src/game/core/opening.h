// The captions of the opening, and the ways from a story scene to the home scene.
#pragma once

#include "platform/services/audio_source.h"
#include "platform/ui/graphics.h"

namespace sb {

// One caption of a chain, on a label that starts transparent: it fades in, stays two seconds, fades out and
// hands over. The caption whose object is named "Text6" is the last.
class BottomText final : public Component {
 public:
  // The next caption; for the last one, the object that carries `MoveToHome_Intro`.
  Ref<Object> Next_text;
  bool start = false;

 private:
  void OnUpdate() override;
  void HandOver();

  bool text_1_fadeIn = true;
  float fadeoOutTime = 0;
  float curTime = 0;
};

// The simple opening: two lines fade in, the panel turns white, and the home scene follows.
class Intro final : public Component {
 public:
  Ref<Label> text1, text2;
  Ref<Image> panel;

 private:
  void OnUpdate() override;

  float curTime = 0;
};

// Runs the animated opening in place of the simple one on its object.
class StartIntro final : public Component {
 public:
  Ref<Object> Animation_Scene, Simple_Scene;
  Ref<AudioSource> Sound;

 private:
  void OnStart() override;
};

class MoveToHome final : public Component {
 public:
  void goHome();
};

class MoveToHome_Intro final : public Component {
 public:
  Ref<Object> Loading, Continue;

  void goHome();
};

}  // namespace sb
