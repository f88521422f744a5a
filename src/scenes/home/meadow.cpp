/*
 * Sets the outdoor scene from a flat backdrop canvas, a tilted camera and two streams of
 * particles. Figures are placed in the same world as the camera, while the curtain is a canvas of
 * its own that fades and then removes itself.
 */
#include "scenes/home/meadow.h"

#include "game/core/camera_shake.h"
#include "platform/visual/camera.h"
#include "platform/visual/model.h"
#include "platform/visual/particles.h"
#include "scenes/kit/widgets.h"

namespace sb {
namespace {

using namespace kit;

void AddBackdrop() {
  Object& backdrop = Screen("Backdrop", order::kBackdrop);
  Gradient(backdrop, Fill(), Hex(0x1F1747), Hex(0x8A4A9E));
  Icon(backdrop, Top(0, 1080), "stars");
  Glow(backdrop, Centered({1100, 1100}, {60, -130}), kBloom.WithAlpha(0.75f));
  Icon(backdrop, Bottom(0, 1100), "home_hills");
}

void AddCamera() {
  Object& camera = Object::Create("Main Camera").SetTag("MainCamera");
  camera.Add<Camera>().fieldOfView = 30;
  camera.Add<ShakeCamera>();
  camera.localRotation = Euler(14, 0, 0);
  // Steps back 11 units along the view from a point 0.8 above the origin, which keeps that point
  // in the middle at any tilt. The rotation has to be set first, since forward() follows from it.
  camera.localPosition = Vec3(0, 0.8f, 0) - camera.forward() * 11.f;
}

Emitter Fireflies(Emitter::Sprite sprite, Color color, float size) {
  // The upward drift of 0.22 exceeds the top starting speed of 0.1, so they rise whichever way
  // they set out.
  return {.sprite = sprite,
          .color = color,
          .size = {size, 0},
          .count = 12,
          .life = 4,
          .stream = true,
          .origin = {0, 0.5f, 1},
          .scatter = {2, 1, 0.8f},
          .speed = {0.02f, 0.1f},
          .drift = {0, 0.22f, 0}};
}

class Lifting final : public Component {
  void OnStart() override { Run(Lift()); }

  Routine Lift() {
    // Fades in real time, so the curtain lifts even while game time stands still.
    co_await Fade(object().Need<Image>(), 0, {.seconds = 0.35f, .realTime = true});
    object().Destroy();
  }
};

}  // namespace

void AddMeadow() {
  AddBackdrop();
  AddCamera();
  Object::Create("Fireflies")
      .Add<Particles>(std::vector{Fireflies(Emitter::Sprite::Star, kGold, 0.14f),
                                  Fireflies(Emitter::Sprite::Petal, kBloom, 0.12f)});
}

void AddFadeIn() {
  Object& curtain = Screen("Curtain", order::kCurtain);
  curtain.Add<Image>(Image::Form::Panel, kInk);
  curtain.Add<Lifting>();
}

Object& AddFigure(const std::string& model, Vec3 position, float yaw, Motion motion) {
  Object& figure = Object::Create(model);
  figure.localPosition = position;
  figure.localRotation = Yaw(yaw);
  figure.Add<Model>(model).motion = motion;
  return figure;
}

}  // namespace sb
