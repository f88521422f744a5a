#include "game/enemies/bosses/final_bosses.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/enemy_body.h"
#include "scenes/templates/kings.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kShadow = Hex(0xB43DFF), kBlood = Hex(0xC4123A);
// Each holds its ground inside the reach of its spin and its poison, and clear of her.
constexpr float kBody = 1.3f, kStandsOff = 2.2f;
// Each form stands for its cast: the cleave's own mark goes down at once and sweeps as the cast is released.
constexpr float kCast = 1.6f, kSummon = 1.8f, kSpin = 1.8f;
constexpr float kSpinReach = 2.8f, kSpinBlow = 0.85f;

Clip Cleave() {
  return Shows(Attack("ShadowCleave", Motion::Cast, kCast, {At(0.1f, &FinalForm::ShadowCleave)}),
               {{"Charge", 0, 0.75f}});
}

Clip Summon(std::vector<ClipEvent> before = {}) {
  before.push_back(SoundAt(0.2f, "summon"));
  before.push_back(At(1.2f, &FinalForm::SummonEnemy));
  std::ranges::sort(before, {}, &ClipEvent::time);
  return Shows(Attack("SummonEnemy", Motion::Cast, kSummon, std::move(before)),
               {{"SummonCircle", 0, kSummon - 0.1f}});
}

// He lifts a bomb, marks its road, and throws it along the road as his servants rise.
Clip SummonWithBomb() {
  return Summon({At(0.1f, &DeathMage::ActiveTrueBomb), At(0.2f, &DeathMage::SummonBomb_TargetArea),
                 At(0.9f, &DeathMage::SummonBomb), SoundAt(0.9f, "enemy_shot")});
}

// Its blade goes round once: the red disc is all that it sweeps.
Clip Spin() {
  return Shows(Attack("SpinAttack", Motion::Spin, kSpin,
                      {SoundAt(kSpinBlow, "whoosh"), At(kSpin - 0.05f, &Boss::ResetAttack)}),
               {{"SpinWarning", 0, kSpinBlow + 0.3f}, {"SpinBlade", kSpinBlow, kSpinBlow + 0.3f}});
}

Clip BloodPoison() {
  return Shows(Attack("BloodPoison", Motion::Cast, kCast,
                      {At(0.5f, &FinalForm::PoisonAttack), At(kCast - 0.1f, &Boss::ResetAttack)}),
               {{"Charge", 0, 0.5f}});
}

Object& AddPoint(Object& parent, const char* name, Vec3 at) {
  Object& point = parent.AddChild(name);
  point.localPosition = at;
  return point;
}

// What all three share: a solid body, and the marks of their casts.
template <class Form>
Form& AddForm(Object& form, const AnimatorGraph& graph, float speed, Color charge) {
  Form& rule = form.Add<Form>();
  AddBossBody(form, kBody, kStandsOff, graph);
  form.Need<NavAgent>().speed = speed;
  Object& glow = AddHidden(form, "Charge");
  glow.localPosition = {0, 2.2f, 0.4f};
  glow.Add<Particles>(std::vector{fx::Charge(charge, 0.8f), fx::Glint(charge, 0.6f)});
  AddHidden(form, "SummonCircle").Add<Decal>(Decal::Form::Rune, kShadow.WithAlpha(0.8f), Vec2(4.6f));
  return rule;
}

void BuildDeathMage(Object& form) {
  static const AnimatorGraph graph = EnemyGraph({Cleave(), SummonWithBomb()});
  DeathMage& mage = AddForm<DeathMage>(form, graph, 2.9f, kShadow);
  mage.poisonTarget = AddPoint(form, "poisonTarget", kForward * 2.5f);
  mage.BombObj = AddHidden(form, "BombObj");
  mage.BombObj->localPosition = {0, 2.6f, 0.5f};
  Model& bomb = mage.BombObj->Add<Model>("Bomb");
  bomb.size = 1.6f;
  bomb.shadow = false;
  mage.BombObj->Add<Particles>(std::vector{fx::Flames(Hex(0xFF7A26), 0.3f)});
}

void AddSpinBlade(Object& form) {
  AddDiscMark(AddHidden(form, "SpinWarning"), kSpinReach);
  Object& blade = AddHidden(form, "SpinBlade");
  blade.Add<NightMareAttackCol>();
  AddHurtZone(blade, Collider::Circle(kSpinReach));
  blade.Add<Aura>(Aura::Form::Ring, kShadow, Vec3(kSpinReach * 2, 0.6f, kSpinReach * 2), Vec3(0, 0.5f, 0));
  blade.Add<Particles>(
      std::vector{fx::Shockwave(kShadow, kSpinReach), fx::Sparks(Hex(0xFFC2F4), kSpinReach)});
}

void BuildNightMare(Object& form) {
  static const AnimatorGraph graph = EnemyGraph({Spin(), Cleave(), Summon()});
  AddForm<NightMare>(form, graph, 3.2f, kShadow);
  AddSpinBlade(form);
}

void BuildDeath(Object& form) {
  static const AnimatorGraph graph = EnemyGraph({BloodPoison(), Summon()});
  Death& death = AddForm<Death>(form, graph, 2.9f, kBlood);
  death.poisonTarget = AddPoint(form, "poisonTarget", kForward * 3.f);
}

}  // namespace

void DefineFinalBosses(PoolTemplates& templates) {
  templates.Define(Kind::DeathMage, BuildDeathMage);
  templates.Define(Kind::NightMare, BuildNightMare);
  templates.Define(Kind::Death, BuildDeath);
}

}  // namespace sb
