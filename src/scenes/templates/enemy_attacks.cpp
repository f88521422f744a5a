/*
 * Registers what enemy attacks put into the world: shots, warning lanes, cleaves, puddles, a storm
 * wall, a bomb and the parts of a poison breath. Most come from functions that return a builder,
 * where the template argument picks the rule and the captured values give size and colour.
 * Warnings and harm are sized from the same numbers, either as a lane and a separate attack or,
 * for a puddle, as one object that changes in time.
 */
#include "game/enemies/attacks/cleave.h"
#include "game/enemies/attacks/hazards.h"
#include "game/enemies/attacks/shots.h"
#include "game/enemies/attacks/telegraphs.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/enemy_body.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kVenom = Hex(0x8BE04A), kBlood = Hex(0xC4123A), kGale = Hex(0xB9F2E6), kBlaze = Hex(0xFF7A26);
constexpr float kPuddleRadius = 1.15f;
constexpr float kWallWidth = 1.4f, kWallLength = 7;

template <class Mark>
PoolTemplates::Builder LaneOf(float width, float length) {
  // Captures by copy, because the returned builder outlives this call and its arguments.
  return [=](Object& mark) {
    mark.SetTag("EnemyMagic");
    mark.Add<Mark>().area = AddLaneMark(mark, width, length);
  };
}

template <class Shot>
PoolTemplates::Builder ShotOf(const char* model, Collider::Shape shape, float size = 1, Color tint = kWhite) {
  return [=](Object& shot) {
    shot.SetTag("EnemyProjectile");
    shot.Add<Shot>();
    // The zone has no offset, so the shot hurts around its own centre.
    AddHurtZone(shot, shape);
    Model& look = shot.Add<Model>(model);
    look.size = size;
    look.tint = tint;
    look.shadow = false;
  };
}

struct CleaveLook {
  Kind cleave, telegraph;
  Color color;
  float width, speed;
};

// The blade starts with its back at the cleave's own place, so the lane covers exactly what it sweeps.
template <class Mark>
void DefineCleave(PoolTemplates& templates, CleaveLook look) {
  constexpr float kBladeDepth = 1.2f;
  // The blade's front starts kBladeDepth ahead and then travels speed times kSweepSeconds, so the
  // lane is the sum of both. A faster cleave gets a longer lane without further change.
  templates.Define(look.telegraph,
                   LaneOf<Mark>(look.width, look.speed * EnemyCleave::kSweepSeconds + kBladeDepth));
  templates.Define(look.cleave, [look](Object& object) {
    object.SetTag("EnemyMagic");
    object.Add<Particles>(std::vector{fx::Burst(look.color, 1), fx::Sparks(look.color, 1.2f)});
    SoundOnEnable(object, "enemy_cleave");
    Object& blade = AddHidden(object, "Blade");
    blade.Add<EnemyCleaveCol>();
    // Moved forward by half its depth, the box spans 0 to 1.2 ahead, which puts its back edge at
    // the cleave's own place.
    AddHurtZone(blade, Collider::Box(look.width, kBladeDepth), kBladeDepth / 2);
    blade.Add<Aura>(Aura::Form::Crescent, look.color, Vec3(look.width * 1.1f, 0.5f, 1.6f), kForward * 0.4f);
    blade.Add<Particles>(
        std::vector{fx::Lasting(fx::Trail(look.color, look.width / 3), EnemyCleave::kSweepSeconds)});
    EnemyCleave& cleave = object.Add<EnemyCleave>();
    // The cleave has no animator, so no clip shows the hidden blade; the rule is handed the blade
    // and its speed instead.
    cleave.AttackCol = blade;
    cleave.colSpeed = look.speed;
  });
}

void DefineCleaves(PoolTemplates& templates) {
  using enum Kind;
  // The first two values are the cleave and then its telegraph. Both are of type Kind, so swapping
  // them would still compile and register each builder under the other's kind.
  DefineCleave<FireCleave_TargetArea>(templates, {EnemyFireCleave, FireCleaveTargetArea, kBlaze, 1.5f, 13});
  DefineCleave<LightningCleave_TargetArea>(
      templates, {EnemyLightningCleave, LightningCleaveTargetArea, Hex(0xFFE53D), 1.3f, 16});
  DefineCleave<StormCleave_TargetArea>(templates, {EnemyStormCleave, StormCleaveTargetArea, kGale, 1.6f, 12});
  DefineCleave<PoisonCleave_TargetArea>(
      templates, {SnakeNaga_PoisonCleave, SnakeNaga_PoisonCleaveTargetArea, kVenom, 2.1f, 20});
  DefineCleave<ShadowCleave_TargetArea>(templates,
                                        {ShadowCleave, ShadowCleaveTargetArea, Hex(0xB43DFF), 2.1f, 20});
}

// A puddle can land right under her, so it is only a red mark at first and leaves time to step out.
const AnimatorGraph& WellingUp() {
  constexpr float kWarningSeconds = 0.7f;
  // Collider, mark and liquid all follow one test, so the puddle starts to hurt at the moment it
  // looks full. The mark turns from a disc into a ring, which leaves the liquid visible inside it.
  const auto track = [](Object& puddle, float seconds) {
    const bool filled = seconds >= kWarningSeconds;
    puddle.Need<Collider>().SetEnabled(filled);
    puddle.Need<Decal>().form = filled ? Decal::Form::Ring : Decal::Form::Disc;
    // Taken by position and not by name: the liquid must stay the first child that PuddleOf adds.
    Object& liquid = *puddle.children().front();
    liquid.SetActive(filled);
    // Starts at 0.6 of its size when the puddle fills and reaches full size an eighth of a second
    // later, at 0.825 seconds.
    liquid.localScale = Vec3(Lerp(0.6f, 1, (seconds - kWarningSeconds) * 8));
  };
  static const AnimatorGraph graph{
      {{"Well", Motion::Still, 1, false, {SoundAt(kWarningSeconds, "poison")}, track}}};
  return graph;
}

template <class Rule>
PoolTemplates::Builder PuddleOf(Color color, float radius) {
  return [=](Object& puddle) {
    puddle.SetTag("EnemyMagic");
    puddle.Add<Rule>();
    puddle.Add<Animator>(WellingUp());
    // Off from the start, so that the puddle cannot hurt before the track has run for the first
    // time.
    AddHurtZone(puddle, Collider::Circle(radius)).SetEnabled(false);
    AddDiscMark(puddle, radius);
    Object& liquid = AddHidden(puddle, "Liquid");
    liquid.Add<Decal>(Decal::Form::Puddle, color.WithAlpha(0.85f), Vec2(radius * 2));
    liquid.Add<Particles>(std::vector{fx::Bubbles(color, radius * 0.8f)});
  };
}

void BuildStormWall(Object& wall) {
  wall.SetTag("EnemyMagic");
  wall.Add<StormWall>();
  // This zone is on from the beginning. The warning is a separate object, StormWall_TargetArea,
  // made with the same width and length.
  AddHurtZone(wall, Collider::Box(kWallWidth, kWallLength), kWallLength / 2);
  AddLaneMark(wall, kWallWidth, kWallLength).color.a = 0.25f;
  // The whirls stand at 0.7, 2.1, 3.5, 4.9 and 6.3, five of width 1.4 that fill the length of 7
  // without a gap.
  for (float z = kWallWidth / 2; z < kWallLength; z += kWallWidth) {
    wall.Add<Aura>(Aura::Form::Whirl, Hex(0xFFE08A), Vec3(kWallWidth, 2, kWallWidth), Vec3(0, 1, z));
  }
  SoundOnEnable(wall, "whoosh");
}

void BuildExplosion(Object& explosion) {
  explosion.Add<BombExplosion>();
  explosion.Add<Particles>(fx::Explosion(kBlaze, 1.3f));
  SoundOnEnable(explosion, "explosion");
}

void BuildPoisonBomb(Object& bomb) {
  // Ticks in a loop until "Die" is triggered. The poison is summoned at 0.1 seconds and the bomb
  // destroyed at 0.3, in that order, so the bomb is still there to summon it.
  static const AnimatorGraph graph{
      {{"Tick", Motion::Cheer, 0.5f, true},
       {"Die",
        Motion::Die,
        0.3f,
        false,
        {At(0.1f, &PoisonBomb::SummonPoison), At(0.3f, &PoisonBomb::DestroyBomb)}}},
      {{kAnyState, "Die", {When("Die")}}}};
  AddEnemyBody(bomb, 0.35f, graph);
  // The enemy body brings the agent and the collider, so these lines must follow it. A speed of 0
  // keeps the bomb in place, and as a trigger it is touched without blocking the way.
  bomb.Need<NavAgent>().speed = 0;
  bomb.Need<Collider>().isTrigger = true;
  bomb.Add<PoisonBomb>();
  // Has the radius of the Poison puddle, so the two stay equal through the shared constant.
  AddDiscMark(bomb, kPuddleRadius).color.a = 0.25f;
}

void DefinePoisonBreath(PoolTemplates& templates) {
  // The start, the breath and the beam are only for show and get no hurt zone here; the impact is
  // a puddle, with the same delay before it hurts as the others.
  const auto puffs = [](Emitter emitter) {
    return [=](Object& part) { part.Add<Particles>(std::vector{emitter}); };
  };
  templates.Define(Kind::PoisonBreathStart, puffs(fx::Charge(kVenom, 0.8f)));
  templates.Define(Kind::PoisonBreath, puffs(fx::Trail(kVenom, 0.5f)));
  templates.Define(Kind::PoisonBreathBeam, [](Object& beam) {
    beam.Add<Aura>(Aura::Form::Beam, kVenom, Vec3(0.7f, 0.7f, 3), kForward * 1.5f);
  });
  templates.Define(Kind::PoisonBreathImpact, PuddleOf<PoisonBreathImpact>(kVenom, 1));
}

}  // namespace

void DefineEnemyAttacks(PoolTemplates& templates) {
  const Collider::Shape sting = Collider::Circle(0.18f), seed = Collider::Capsule(0.09f, 0.25f);
  templates.Define(Kind::Scorpion_YellowProjectile, ShotOf<Scorpion_Projectile>("Stinger", sting));
  templates.Define(Kind::Scorpion_DarkProjectile,
                   ShotOf<Scorpion_Projectile>("Stinger", sting, 1, Hex(0xB48CFF)));
  templates.Define(Kind::ThornProjectile, ShotOf<ThornProjectile>("Thorn", sting));
  templates.Define(Kind::ProjectileSeed, ShotOf<Projectile_Seed>("SeedShot", seed, 0.5f));
  // Left and right are kinds of their own because Bloom mounts each at a separate point.
  templates.Define(Kind::ProjectileLeftSeed, ShotOf<Projectile_LeftSeed>("SeedShot", seed, 0.5f));
  templates.Define(Kind::ProjectileRightSeed, ShotOf<Projectile_RightSeed>("SeedShot", seed, 0.5f));
  templates.Define(Kind::Bomb, ShotOf<Bomb>("Bomb", Collider::Circle(0.32f)));
  templates.Define(Kind::BombExplosion, BuildExplosion);
  templates.Define(Kind::Scorpion_Area, LaneOf<TargetArea>(0.5f, 22));
  templates.Define(Kind::Bomb_TargetArea, LaneOf<Bomb_TargetArea>(1.4f, 22));

  DefineCleaves(templates);
  templates.Define(Kind::StormWall_TargetArea, LaneOf<StormWall_TargetArea>(kWallWidth, kWallLength));
  templates.Define(Kind::StormWall, BuildStormWall);

  templates.Define(Kind::Poison, PuddleOf<Poison>(kVenom, kPuddleRadius));
  templates.Define(Kind::BloodPoison, PuddleOf<BloodPoison>(kBlood, 1.4f));
  templates.Define(Kind::PoisonBomb, BuildPoisonBomb);
  DefinePoisonBreath(templates);
}

}  // namespace sb
