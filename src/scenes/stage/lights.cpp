#include "scenes/stage/lights.h"

#include "game/run/followers.h"
#include "platform/visual/model.h"
#include "platform/visual/particles.h"
#include "scenes/kit/theme.h"
#include "scenes/stage/grounds.h"

namespace sb {
namespace {

using kit::kCream;

// The graveyard, the demon king's plain and the stars are played at night.
bool IsNight(int stage) { return stage >= 4; }

// The sun, or at night the moon, stands high to her right and in front of her; the field is lit round her and
// falls into shade towards the edges of the view.
void AddSun(int stage) {
  Object& sun = Object::Create("Directional Light");
  FollowLight& follow = sun.Add<FollowLight>();
  const Color light = IsNight(stage) ? Hex(0xB8C8FF).WithAlpha(0.22f) : kCream.WithAlpha(0.5f);
  sun.Add<Decal>(Decal::Form::Glow, light, Vec2(12, 14), -OnGround(follow.offsetPos) + Vec2(0, 1.5f));
}

// A pool of light at her feet, so that she never gets lost in the dark.
void AddSpot() {
  Object& spot = Object::Create("Spot Light");
  spot.Add<FollowLight_Spot>();
  spot.Add<Decal>(Decal::Form::Glow, kCream.WithAlpha(0.55f), Vec2(3.6f));
}

// Motes drift down through the air between the camera and the field: glinting dust by day, in the night
// stages specks of starlight.
void AddMotes(int stage) {
  Object& air = Object::Create("Motes");
  FollowPlayer& follow = air.Add<FollowPlayer>();
  const Color speck = IsNight(stage) ? GroundsOf(stage).firstGroundTex->accent : kWhite;
  air.Add<Particles>(
      std::vector{Emitter{.sprite = IsNight(stage) ? Emitter::Sprite::Star : Emitter::Sprite::Dot,
                          .color = speck.WithAlpha(0.8f),
                          .size = {0.16f, 0.08f},
                          .additive = IsNight(stage),
                          .count = 28,
                          .life = 5,
                          .stream = true,
                          .origin = {0, 3.5f - follow.offsetPos.y, 1.5f},
                          .scatter = {6, 2.5f, 6},
                          .speed = {0.05f, 0.2f},
                          .drift = {0.35f, -0.45f, 0.1f}}});
}

}  // namespace

// Kept level whichever way she turns, they are not hers to carry but follow her.
void AddLights(const Stage& stage) {
  AddSun(stage.number);
  if (IsNight(stage.number)) AddSpot();
  AddMotes(stage.number);
}

}  // namespace sb
