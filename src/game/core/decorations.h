// Small components that scenes carry for looks: the wind in the grass, a layered cloud, curtains and pictures
// that fade, a background that slides to and fro, the screen's size and a list that opens at its start. None
// holds game state; each acts on its own object.
#pragma once

#include "platform/ui/graphics.h"
#include "platform/visual/ground.h"

namespace sb {

// Sets the wind of the scene's swaying props each frame, through the `Breeze` on its object.
class EnvironmentManager final : public Component {
 public:
  float baseWindPower = 3, baseWindSpeed = 1;
  float burstsPower = 0.5f, burstsSpeed = 5, burstsScale = 10;
  float microPower = 0.1f, microSpeed = 1, microFrequency = 3;
  float renderDistance = 30;
  bool showWind = false;

 private:
  void OnUpdate() override;
};

// A cloud of `volumeSamples` level layers, `volumeOffset` apart, centred on its object, through the
// `CloudLayers` on its object.
class CloudsVolume final : public Component {
 public:
  int volumeSamples = 50;
  float volumeSize = 500;
  float volumeOffset = 0;
  glm::mat4 matrix{1};
  std::vector<glm::mat4> matrices;

 private:
  void OnUpdate() override;
};

// Fades its image in by a hundredth, or out by a twentieth, each frame, whatever the frame rate.
class DemonEye_FadeIn final : public Component {
  void OnStart() override { object().Need<Image>().color.a = 0; }
  void OnUpdate() override;
};
class DemonEye_FadeOut final : public Component {
  void OnStart() override { object().Need<Image>().color.a = 1; }
  void OnUpdate() override;
};

// Slides its object left and right between two marks, while `start`.
class MoveBackgroundImg final : public Component {
 public:
  bool start = false;
  float speed = 0;
  bool moveChange = true;

 private:
  void OnUpdate() override;
};

// Shows `intro` at start and fades its image away in a second and a quarter, then hides it.
class OpenPanel final : public Component {
 public:
  Ref<Object> intro;

 private:
  void OnStart() override { intro->SetActive(true); }
  void OnUpdate() override;
};

// Writes the screen's width and height in pixels into the label on its object, each frame.
class FindPixel final : public Component {
  void OnUpdate() override;
};

// On the content of a scrolling list: each time it is shown, the list is back at its start.
class ResetScrollrectContent final : public Component {
  void OnEnable() override;
};

}  // namespace sb
