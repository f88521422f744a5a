/*
 * Builds the three objects of the stone shield: the cast that raises it, the ring of stones that
 * stands, and the dispel that ends it. `DefineStoneShield` files one builder under each pooled
 * kind, and a builder only furnishes the empty object that it is handed. Decals, dome, particles
 * and the stones' places are all multiples of `kRingRadius`, so changing it resizes the whole
 * spell together, except the stones themselves.
 */
#include "game/run/spells/stone_shield.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kStone = Hex(0xC3995D), kStoneLight = Hex(0xF2D9A8), kDust = Hex(0xD8C4A0);
constexpr int kStones = 8;
constexpr float kRingRadius = 1.25f, kStoneRadius = 0.34f;
constexpr float kDegreesPerSecond = 70;

// Sets the angle from the state's time instead of adding to it, so a slow frame causes no drift.
void Turn(Object& shield, float seconds) { shield.localRotation = Yaw(kDegreesPerSecond * seconds); }

void BuildRaising(Object& raising) {
  raising.Add<Cast_Shield>();
  raising.Add<Decal>(Decal::Form::Crack, Hex(0x8A6A44).WithAlpha(0.7f), Vec2(kRingRadius * 2.6f));
  raising.Add<Particles>(std::vector{fx::Shockwave(kStone, kRingRadius * 1.1f),
                                     fx::Debris(kStone, kRingRadius),
                                     fx::Delayed(fx::Puff(kDust, kRingRadius * 0.9f), 0.05f),
                                     fx::Delayed(fx::Debris(kStoneLight, kRingRadius * 0.8f), 0.45f)});
}

// Solid stones that keep the crowd off her, under a dome of golden light.
void BuildShield(Object& shield) {
  // The state lasts exactly one turn, 360 / 70 or about 5.1 seconds, so the loop jumps from 360
  // degrees back to 0 unseen.
  static const AnimatorGraph graph{{{"Turn", Motion::Still, 360 / kDegreesPerSecond, true, {}, Turn}}};
  shield.Add<EarthShield>();
  shield.Add<Animator>(graph);
  shield.Add<Aura>(Aura::Form::Bubble, kStoneLight, Vec3(kRingRadius * 2.4f, 2.4f, kRingRadius * 2.4f),
                   kUp * 0.9f);
  shield.Add<Decal>(Decal::Form::Ring, kStone.WithAlpha(0.8f), Vec2(kRingRadius * 2.5f));
  // Neighbouring centres are 2 * 1.25 * sin(22.5°), about 0.96 apart, so circles of radius 0.34
  // leave gaps of about 0.28.
  for (int i = 0; i < kStones; ++i) {
    Object& stone = shield.AddChild("Stone");
    // Stone 2 of 8 faces 90 degrees. The rotation must be set first, because the position is the
    // forward axis turned by it.
    stone.localRotation = Yaw(360.f * static_cast<float>(i) / kStones);
    stone.localPosition = stone.localRotation * kForward * kRingRadius;
    stone.Add<Model>("ShieldStone").size = i % 2 ? 1.1f : 0.95f;
    Collider& body = stone.Add<Collider>(Collider::Circle(kStoneRadius), layer::kSpell);
    // As a trigger a stone would only report contacts and hold nothing back.
    body.isTrigger = false;
  }
}

void BuildDispel(Object& dispel) {
  dispel.Add<ReturnShield>();
  dispel.Add<Particles>(std::vector{fx::Puff(kDust, kRingRadius), fx::Debris(kStone, kRingRadius * 0.9f),
                                    fx::Delayed(fx::Motes(kStoneLight, kRingRadius), 0.1f)});
}

}  // namespace

void DefineStoneShield(PoolTemplates& templates) {
  templates.Define(Kind::CastEarthShield, BuildRaising);
  templates.Define(Kind::EarthShield, BuildShield);
  templates.Define(Kind::ReturnEarthShield, BuildDispel);
}

}  // namespace sb
