#include "game/run/spells/cleave_and_smash.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kHoly = Hex(0xFFE45C), kHolyLight = Hex(0xFFFBD6);
// At a scale of 1; the caster scales the cleave by its size, 0.5 for a new player.
constexpr float kBladeWidth = 5, kBladeDepth = 1.6f;
constexpr float kBladeSpeed = 16;

constexpr Color kBlood = Hex(0xE0182D), kBloodDark = Hex(0x7A0A1C);
// A whole turn between the blade coming out and going in again.
constexpr float kDegreesAStep = 20;
// A step's turn moves its tip 2 x 3.6 x sin 10 degrees, 1.25: at this width no gap opens between one pose and
// the next.
constexpr float kReach = 3.6f, kEdgeWidth = 1.3f;

// Still bright where it stops, and fading until it is put away.
const AnimatorGraph& CleaveFading() {
  static const AnimatorGraph graph{
      {{"Fade", Motion::Still, LightCleave::kSheathed, false, {}, [](Object& cleave, float t) {
          Object& blade = *cleave.Find("Blade");
          const float left =
              1 - std::clamp((t - LightCleave::kFlying) / (LightCleave::kSheathed - LightCleave::kFlying),
                             0.f, 1.f);
          blade.Need<Aura>().color.a = 0.35f + 0.65f * left;
        }}}};
  return graph;
}

void BuildCleave(Object& cleave) {
  cleave.Add<Animator>(CleaveFading());
  cleave.Add<Particles>(std::vector{fx::Flash(kHoly, 1.2f), fx::Sparks(kHolyLight, 1.4f)});
  SoundOnEnable(cleave, "light_cleave");

  Object& blade = cleave.AddChild("Blade");
  blade.localPosition = {0, 0.5f, 0};
  blade.SetActive(false);
  blade.Add<LightCleaveCol>();
  blade.Add<Collider>(Collider::Box(kBladeWidth, kBladeDepth), layer::kSpell, layer::kEnemy);
  blade.Add<Aura>(Aura::Form::Crescent, kHoly, Vec3(kBladeWidth * 1.05f, 0.5f, kBladeDepth * 1.2f));
  blade.Add<Decal>(Decal::Form::Glow, kHoly.WithAlpha(0.5f), Vec2(kBladeWidth, kBladeDepth * 1.5f));
  blade.Add<Particles>(std::vector{fx::Lasting(fx::Trail(kHolyLight, kBladeWidth / 4), LightCleave::kFlying),
                                   fx::Glint(kHolyLight, 1)});

  LightCleave& rule = cleave.Add<LightCleave>();
  rule.AttackCol = blade;
  rule.colSpeed = kBladeSpeed;
}

void BuildBuildUp(Object& buildUp) {
  buildUp.Add<BloodSmash_Cast>();
  buildUp.Add<Decal>(Decal::Form::Rune, kBlood.WithAlpha(0.8f), Vec2(2.6f));
  Emitter drops = fx::Motes(kBlood, 0.9f);
  drops.sprite = Emitter::Sprite::Drop;
  buildUp.Add<Particles>(std::vector{fx::Charge(kBlood, 1.3f), drops, fx::Bubbles(kBloodDark, 0.8f)});
  SoundOnEnable(buildUp, "blood_cast");
}

// The reach shows on the ground for as long as the blade is out.
const AnimatorGraph& SmashReach() {
  static const AnimatorGraph graph{
      {{"Swing", Motion::Still, BloodSmash::kGone, false, {}, [](Object& smash, float t) {
          const bool out = t > BloodSmash::kSharp && t < BloodSmash::kDone;
          smash.Need<Decal>().color.a = out ? 0.7f : std::max(0.f, 0.7f - (t - BloodSmash::kDone) * 2);
        }}}};
  return graph;
}

void BuildSmash(Object& smash) {
  smash.Add<Animator>(SmashReach());
  smash.Add<Decal>(Decal::Form::Ring, kBlood, Vec2(kReach * 2));
  smash.Add<Particles>(std::vector{
      fx::Delayed(fx::Shockwave(kBlood, kReach * 0.55f), BloodSmash::kDone - 0.05f),
      fx::Delayed(fx::Debris(kBloodDark, 1.6f), BloodSmash::kDone - 0.05f), fx::Burst(kBlood, 1.2f)});
  SoundOnEnable(smash, "blood_smash");

  Object& blade = smash.AddChild("Blade");
  blade.localPosition = {0, 0.4f, 0};
  blade.SetActive(false);
  blade.Add<BloodSmashCol>();
  Collider& edge = blade.Add<Collider>(Collider::Box(kEdgeWidth, kReach), layer::kSpell, layer::kEnemy);
  edge.center = kForward * (kReach / 2);
  blade.Add<Aura>(Aura::Form::Beam, kBlood, Vec3(kEdgeWidth, 0.4f, kReach), kForward * (kReach / 2));
  blade.Add<Aura>(Aura::Form::Crescent, kBloodDark, Vec3(1.6f, 0.4f, 1.2f), kForward * (kReach - 0.6f));

  BloodSmash& rule = smash.Add<BloodSmash>();
  rule.AttackCol = blade;
  rule.speed = kDegreesAStep;
}

}  // namespace

void DefineCleaveAndSmash(PoolTemplates& templates) {
  templates.Define(Kind::LightCleave, BuildCleave);
  templates.Define(Kind::CastBloodSmash, BuildBuildUp);
  templates.Define(Kind::BloodSmash, BuildSmash);
}

}  // namespace sb
