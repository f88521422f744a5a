// What the renderer draws in the world. These components are state only, and follow their object's transform.
#pragma once

#include "platform/visual/animator.h"

namespace sb {

// A toy from assets/models: two-tone, outlined, over a blob shadow. It stands on y = 0 facing +z, and is
// posed by the nearest animator at or above its object.
class Model final : public Listed<Model> {
 public:
  explicit Model(std::string_view modelName) { SetName(modelName); }

  const std::string& name() const { return name_; }
  Symbol id() const { return id_; }
  void SetName(std::string_view modelName);

  float size = 1;
  Color tint = kWhite;
  // 0 is the model's own colours, 1 its ashen look with burning eyes.
  float darkness = 0;
  bool shadow = true;
  // Grows from nothing each time it appears.
  bool popIn = false;
  // The pose when no animator drives it.
  Motion motion = Motion::Still;

  // A short white blink; under steady fire at most one in half a second, so that a boss still shows its
  // colours.
  void Flash() {
    if (Time::now - flashedAt_ >= 0.5) flashedAt_ = Time::now;
  }

  const Animator* animator() const { return animator_; }
  double shownAt() const { return shownAt_; }
  double flashedAt() const { return flashedAt_; }
  // 0..1, fixed for each appearance, so that a crowd does not walk in step.
  float phase() const { return phase_; }

 private:
  void OnCreate() override { animator_ = object().GetInParents<Animator>(); }
  void OnEnable() override;

  std::string name_;
  Symbol id_;
  Ref<Animator> animator_;
  double shownAt_ = 0;
  double flashedAt_ = -1;
  float phase_ = 0;
};

// A see-through volume of light, for spells. Each form fills a box of `size` around `offset`.
class Aura final : public Listed<Aura> {
 public:
  enum class Form {
    Ball,      // bright core, soft edge
    Bubble,    // clear middle, bright rim
    Beam,      // along z, with a bright core and running streaks
    Pillar,    // along y, fading upwards
    Bolt,      // jagged and flickering, along y
    Crescent,  // a flat blade whose edge leads towards +z
    Whirl,     // a spinning funnel along y
    Ring,      // a flat hoop
  };

  Aura(Form auraForm, Color auraColor, Vec3 auraSize, Vec3 auraOffset = Vec3(0))
      : form(auraForm), color(auraColor), size(auraSize), offset(auraOffset) {}

  Form form;
  Color color;
  Vec3 size;
  Vec3 offset;
};

// A flat mark on the ground below its object, whatever the object's height. `size` and `offset` are along the
// object's own x and z.
class Decal final : public Listed<Decal> {
 public:
  enum class Form {
    Disc,    // filled, with a stronger rim
    Ring,    // the rim alone
    Lane,    // a rounded strip with a rim and chevrons towards +z
    Glow,    // soft-edged light
    Puddle,  // a wobbling, bubbling blot
    Rune,    // a turning magic circle
    Crack,   // broken ground
  };

  Decal(Form decalForm, Color decalColor, Vec2 decalSize, Vec2 decalOffset = Vec2(0))
      : form(decalForm), color(decalColor), size(decalSize), offset(decalOffset) {}

  Form form;
  Color color;
  Vec2 size;
  Vec2 offset;
};

}  // namespace sb
