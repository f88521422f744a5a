/*
 * Works frame by frame in two ways. The wind and the cloud copy their settings into a companion
 * component on every update, so a changed setting shows on the next frame. The fades, the sliding
 * background and the curtain instead take one step from the state left on the object, the fades by
 * a fixed amount and the other two by elapsed time.
 */
#include "game/core/decorations.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/services/services.h"
#include "platform/ui/controls.h"

namespace sb {

void EnvironmentManager::OnUpdate() {
  Breeze& air = object().Need<Breeze>();
  air.WindPower = baseWindPower;
  air.WindSpeed = baseWindSpeed;
  air.WindBurstsPower = burstsPower;
  air.WindBurstsSpeed = burstsSpeed;
  air.WindBurstsScale = burstsScale;
  air.MicroPower = microPower;
  air.MicroSpeed = microSpeed;
  air.MicroFrequency = microFrequency;
  air.GrassRenderDist = renderDistance;
  air.debugView = showWind;
}

// The top layer stands half the volume's depth above the object, and each of the others one offset lower.
void CloudsVolume::OnUpdate() {
  CloudLayers& cloud = object().Need<CloudLayers>();
  cloud.position = object().position().y;
  cloud.height = volumeSize;
  // With 500 and 50 this is 500 / 50 * 0.5 = 5. The top layer is then 5 * 50 * 0.5 = 125 above the
  // object, and the last, 49 offsets lower, 120 below it.
  volumeOffset = volumeSize / static_cast<float>(volumeSamples) * 0.5f;
  const Vec3 up{0, 1, 0};
  const Vec3 top = object().position() + up * (volumeOffset * static_cast<float>(volumeSamples) * 0.5f);
  matrices.clear();
  for (int layer = 0; layer < volumeSamples; ++layer) {
    const Vec3 centre = top - up * (static_cast<float>(layer) * volumeOffset);
    // Read from right to left: a layer is scaled along its own axes, then turned, then moved. The
    // centres are spaced along the world's up, so turning the object tilts each layer but not the
    // stack.
    matrix = glm::scale(glm::translate(glm::mat4(1), centre) * glm::mat4_cast(object().rotation()),
                        object().localScale);
    matrices.push_back(matrix);
  }
  cloud.layers = matrices;
}

void DemonEye_FadeIn::OnUpdate() {
  float& alpha = object().Need<Image>().color.a;
  if (alpha < 1) alpha += 0.01f;
}

void DemonEye_FadeOut::OnUpdate() {
  float& alpha = object().Need<Image>().color.a;
  if (alpha > 0) alpha -= 0.05f;
}

// The marks are in its parent's units, the pace in the world's, whatever the parents' scale.
void MoveBackgroundImg::OnUpdate() {
  if (!start) return;
  // Between the marks the flag keeps its value, so the object holds its direction until it reaches
  // the other end.
  if (object().localPosition.x >= 280) moveChange = true;
  if (object().localPosition.x < -170) moveChange = false;
  object().Move({(moveChange ? -speed : speed) * Time::delta, 0, 0});
}

void OpenPanel::OnUpdate() {
  float& alpha = intro->Need<Image>().color.a;
  if (alpha > 0) alpha -= 0.8f * Time::delta;
  if (alpha <= 0) intro->SetActive(false);
}

void FindPixel::OnUpdate() {
  const Device& device = *services().device;
  object().Need<Label>().SetText("width : " + std::to_string(device.ScreenWidth()) +
                                 "\nheight : " + std::to_string(device.ScreenHeight()));
}

void ResetScrollrectContent::OnEnable() {
  if (ScrollView* list = object().GetInParents<ScrollView>()) list->ScrollTo(0);
}

}  // namespace sb
