/*
 * Builds the flying magic ball, which carries the collider, and its explosion, which has only a
 * rule, particles and a sound.
 */
#include "game/run/spells/magic_ball.h"

#include "game/layers.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kBallGold = Hex(0xFFB42E);
constexpr float kBallRadius = 0.3f;

void BuildBall(Object& ball) {
  ball.Add<MagicBall_Ball>();
  ball.Add<Collider>(Collider::Circle(kBallRadius), layer::kSpell, layer::kEnemy);
  // Drawn a little larger than it hits: 0.78 across, against 0.6 for the collider's circle.
  ball.Add<Aura>(Aura::Form::Ball, kBallGold, Vec3(kBallRadius * 2.6f));
  ball.Add<Particles>(std::vector{fx::Trail(Hex(0xFF8A2B), kBallRadius)});
  SoundOnEnable(ball, "magic_ball");
}

void BuildExplosion(Object& explosion) {
  explosion.Add<MagicBall_Explosion>();
  // fx::Impact already gives a whole list of emitters, so it needs no vector around it.
  explosion.Add<Particles>(fx::Impact(kBallGold, 0.8f));
  SoundOnEnable(explosion, "magic_ball_hit");
}

}  // namespace

void DefineMagicBall(PoolTemplates& templates) {
  templates.Define(Kind::MagicBall_Ball, BuildBall);
  templates.Define(Kind::MagicBall_Explosion, BuildExplosion);
}

}  // namespace sb
