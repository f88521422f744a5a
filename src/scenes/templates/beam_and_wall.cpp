/*
 * Defines the mage's beam and storm wall as pooled objects: a box that meets enemies, an animator
 * that shapes the look, particles and sound. The animators take their timing from constants of
 * PlayerShadowBeam and PlayerStormWall, so the look follows those when they change. Each graph is
 * static and shared, so its function works on the object it is given and keeps no state between
 * frames.
 */
#include "game/run/spells/beam_and_wall.h"

#include "game/layers.h"
#include "platform/services/audio_source.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kShadow = Hex(0x8A4DFF), kShadowDeep = Hex(0x3B1A7A);
constexpr float kBeamWidth = 1.3f, kBeamLength = 9;

constexpr Color kGale = Hex(0x4FE8FF), kGaleLight = Hex(0xD8FBFF);
// At a scale of 1; the caster scales the wall by its size, 0.5 for a new player.
constexpr float kWallWidth = 3, kWallLength = 14, kWallBehind = 1, kWhirlHeight = 4;

// The box runs ahead from the caster, less `behind`. The wall is 14 long with 1 behind, so its
// centre is at 6 and it covers -1 to 13; the beam covers 0 to 9.
Collider& AddSpellBox(Object& object, float width, float length, float behind = 0) {
  Collider& box = object.Add<Collider>(Collider::Box(width, length), layer::kSpell, layer::kEnemy);
  box.center = kForward * (length / 2 - behind);
  return box;
}

// Bright while it hurts, and then thinning away where it was.
const AnimatorGraph& BeamFlash() {
  static const AnimatorGraph graph{
      {{"Flash", Motion::Still, PlayerShadowBeam::kEnds, false, {}, [](Object& beam, float t) {
          // Looked up by name on each call, because the graph is shared and cannot hold one beam's
          // child.
          Object& ray = *beam.Find("Ray");
          // The ray is off before kOpens and again from 0.5 seconds on. From kCloses it thins over
          // 0.3 seconds, so 0.15 after kCloses it has half its width; its length is kept. The 0.5
          // and the 0.3 are plain numbers and do not follow kCloses by themselves.
          ray.SetActive(t >= PlayerShadowBeam::kOpens && t < 0.5f);
          const float thinning =
              t < PlayerShadowBeam::kCloses ? 1 : Lerp(1, 0, (t - PlayerShadowBeam::kCloses) / 0.3f);
          ray.localScale = Vec3(thinning, thinning, 1);
        }}}};
  return graph;
}

void BuildBeam(Object& beam) {
  beam.Add<PlayerShadowBeam>();
  AddSpellBox(beam, kBeamWidth, kBeamLength);
  beam.Add<Animator>(BeamFlash());
  Emitter gathering = fx::Lasting(fx::Charge(kShadow, 0.7f), PlayerShadowBeam::kOpens);
  Emitter along = fx::Delayed(fx::Motes(kShadow, 1), PlayerShadowBeam::kOpens);
  // Turns the stream into a single burst of 26, spread over the whole beam: the scatter reaches
  // half the width and half the length to either side of the middle.
  along.stream = false;
  along.count = 26;
  along.scatter = {kBeamWidth / 2, 0.3f, kBeamLength / 2};
  along.origin = kForward * (kBeamLength / 2);
  beam.Add<Particles>(std::vector{
      gathering, fx::Delayed(fx::Flash(kShadow, 0.8f), PlayerShadowBeam::kOpens), along,
      fx::Delayed(fx::Moved(fx::Sparks(kShadow, 1), kForward * kBeamLength), PlayerShadowBeam::kOpens)});
  Object& ray = beam.AddChild("Ray");
  // Off from the start, so that it cannot show before the animator first runs.
  ray.SetActive(false);
  ray.Add<Aura>(Aura::Form::Beam, kShadow, Vec3(kBeamWidth, kBeamWidth * 0.6f, kBeamLength),
                kForward * (kBeamLength / 2));
  ray.Add<Decal>(Decal::Form::Glow, kShadowDeep.WithAlpha(0.55f), Vec2(kBeamWidth * 1.6f, kBeamLength + 1),
                 Vec2(0, kBeamLength / 2));
  SoundOnEnable(beam, "shadow_beam");
}

// Faint while it gathers, and hurting once it stands at full height.
const AnimatorGraph& WallRising() {
  static const AnimatorGraph graph{{{"Rise", Motion::Still, 1, false, {}, [](Object& wall, float t) {
                                       const float rise = std::min(1.f, t / PlayerStormWall::kOpens);
                                       const bool standing = t > PlayerStormWall::kOpens;
                                       wall.ForEach<Aura>([&](Aura& whirl) {
                                         // Starts at 0.35 of the full height and grows until
                                         // kOpens: 1.4, then 2.7 halfway, then 4.
                                         whirl.size.y = kWhirlHeight * (0.35f + 0.65f * rise);
                                         // Half the height, so that the foot stays on the ground
                                         // as the whirl grows.
                                         whirl.offset.y = whirl.size.y / 2;
                                         whirl.color.a = standing ? 1 : 0.45f;
                                       });
                                       // The mark on the ground brightens at the same moment as
                                       // the whirls.
                                       wall.Need<Decal>().color.a = standing ? 0.5f : 0.2f;
                                     }}}};
  return graph;
}

void BuildWall(Object& wall) {
  wall.Add<PlayerStormWall>();
  AddSpellBox(wall, kWallWidth, kWallLength, kWallBehind);
  wall.Add<Animator>(WallRising());
  wall.Add<Decal>(Decal::Form::Glow, kGale.WithAlpha(0.5f), Vec2(kWallWidth * 1.2f, kWallLength),
                  Vec2(0, kWallLength / 2 - kWallBehind));
  // Places whirls at 0.5, 3.2, 5.9, 8.6 and 11.3. They are 3 wide and 2.7 apart, so neighbours
  // overlap by 0.3 and the row has no gaps; it covers -1 to 12.8, nearly the whole box.
  for (float z = kWallWidth / 2 - kWallBehind; z < kWallLength - kWallBehind; z += kWallWidth * 0.9f) {
    wall.Add<Aura>(Aura::Form::Whirl, kGale, Vec3(kWallWidth, kWhirlHeight, kWallWidth),
                   Vec3(0, kWhirlHeight / 2, z));
  }
  Emitter dust = fx::Motes(kGaleLight, 1);
  dust.count = 30;
  dust.scatter = {kWallWidth / 2, 0, kWallLength / 2};
  dust.origin = kForward * (kWallLength / 2 - kWallBehind);
  dust.swirl = 220;
  wall.Add<Particles>(std::vector{dust, fx::Moved(fx::Puff(kGaleLight, 2), kForward * 2.f)});
  AudioSource& wind = wall.Add<AudioSource>("storm_wall_wind");
  // Starts again whenever the wall is enabled, which a pooled object needs, and loops for as long
  // as it stands.
  wind.loop = wind.playOnEnable = true;
  SoundOnEnable(wall, "storm_wall");
}

}  // namespace

void DefineBeamAndWall(PoolTemplates& templates) {
  templates.Define(Kind::PlayerShadowBeam, BuildBeam);
  templates.Define(Kind::PlayerStormWall, BuildWall);
}

}  // namespace sb
