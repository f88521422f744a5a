/*
 * Builds the three pooled objects of a lightning strike: the glow of the cast, the rune that marks
 * the target, and the pillar that hits it. The first two carry no collider, so only the pillar can
 * touch the enemy layer. Rune and pillar share `kStrikeRadius`, which keeps the marked ground
 * equal to the ground that is struck.
 */
#include "game/run/spells/strike_thunder.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kThunder = Hex(0x6F8BFF), kThunderLight = Hex(0xD8E2FF);
constexpr float kStrikeRadius = 1.1f;
constexpr float kBoltHeight = 9;

void BuildCastSpell(Object& spell) {
  spell.Add<LightningPillarBlast_CastSpell>();
  spell.Add<Decal>(Decal::Form::Ring, kThunder.WithAlpha(0.8f), Vec2(1.6f));
  spell.Add<Particles>(std::vector{fx::Charge(kThunderLight, 0.9f), fx::Sparks(kThunder, 0.5f)});
}

void BuildTargetArea(Object& area) {
  area.Add<LightningPillarBlast_TargetArea>();
  // A decal is sized by its width, so twice the radius, 2.2, covers the pillar's circle of 1.1.
  area.Add<Decal>(Decal::Form::Rune, kThunder.WithAlpha(0.85f), Vec2(kStrikeRadius * 2));
  area.Add<Particles>(std::vector{fx::Charge(kThunderLight, kStrikeRadius)});
}

void BuildPillar(Object& pillar) {
  // The bolt shows for the first 0.25 seconds of a state of 1.3, which leaves the rest for sparks
  // and dust. "Bolt" must be the name of the child added below.
  static const AnimatorGraph graph{{Shows({"Strike", Motion::Still, 1.3f}, {{"Bolt", 0, 0.25f}})}};
  LightningPillarBlast& rule = pillar.Add<LightningPillarBlast>();
  rule.sphere = pillar.Add<Collider>(Collider::Circle(kStrikeRadius), layer::kSpell, layer::kEnemy);
  pillar.Add<Animator>(graph);
  pillar.Add<Particles>(
      std::vector{fx::Flash(kThunderLight, kStrikeRadius), fx::Shockwave(kThunder, kStrikeRadius),
                  fx::Sparks(kThunderLight, kStrikeRadius), fx::Burst(kThunder, kStrikeRadius * 0.7f),
                  fx::Delayed(fx::Puff(Hex(0xB8C4F0), 0.7f), 0.08f)});
  // Hidden from the start, so that the animation alone decides when the bolt is seen.
  Object& bolt = AddHidden(pillar, "Bolt");
  // Raised by half its height, 4.5 of 9, so that its foot stands on the ground instead of below
  // it.
  bolt.Add<Aura>(Aura::Form::Bolt, kThunderLight, Vec3(0.9f, kBoltHeight, 0.9f), kUp * (kBoltHeight / 2));
  bolt.Add<Aura>(Aura::Form::Pillar, kThunder, Vec3(0.9f, kBoltHeight, 0.9f), kUp * (kBoltHeight / 2));
  bolt.Add<Decal>(Decal::Form::Glow, kThunderLight.WithAlpha(0.9f), Vec2(kStrikeRadius * 2));
}

}  // namespace

void DefineStrikeThunder(PoolTemplates& templates) {
  templates.Define(Kind::LightningPillarBlast_CastSpell, BuildCastSpell);
  templates.Define(Kind::LightningPillarBlast_TargetArea, BuildTargetArea);
  templates.Define(Kind::LightningPillarBlast, BuildPillar);
}

}  // namespace sb
