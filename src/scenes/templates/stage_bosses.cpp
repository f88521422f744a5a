// The kings of the meadow, the highlands and the graveyard, and the attacks that only they use.
#include "game/enemies/attacks/beams.h"
#include "game/enemies/bosses/snake_naga.h"
#include "game/enemies/bosses/sunflora_pixie.h"
#include "game/enemies/bosses/wraith.h"
#include "game/layers.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/enemy_body.h"
#include "scenes/templates/kings.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kStorm = Hex(0x7FF5DA), kHealing = Hex(0x6BF08C), kVenom = Hex(0x8BE04A);
constexpr Color kSoul = Hex(0x7FF0FF), kSummon = Hex(0xB43DFF);

// A boss is three units wide; its body keeps her clear of the model. Every attack shows its mark for most of
// a second before it lands, which is time enough to walk out of it.
constexpr float kPixieBody = 1.1f, kPixieReach = 2, kNagaBody = 1.3f, kWraithBody = 1.1f;
constexpr float kSwing = 1.8f, kRelease = 0.9f, kBlowEnds = kRelease + 0.2f;

constexpr float kStormBeamWidth = 1.6f, kStormBeamLength = 11;
constexpr float kSeedLaneWidth = 1.2f, kLaneLength = 22;

// Standing, running, a stun, the fall and the rise, and these attacks. An attack plays through once, so that
// its last event re-arms the boss; only those in `stunBreaks` give way to a stun.
AnimatorGraph BossGraph(std::vector<Clip> attacks, std::initializer_list<Symbol> stunBreaks = {}) {
  AnimatorGraph graph{
      {{"Idle", Motion::Idle, 1.4f, true},
       {"Run", Motion::Walk, 0.6f, true},
       {"Stun", Motion::Fall, 0.6f},
       {"Die", Motion::Die, 1.4f},
       Shows({"Restruct", Motion::Rise, 0.6f, false, {At(0.6f, &EnemyAI::Restruct)}}, {{"Risen", 0, 0.6f}})},
      {{"Die", "Restruct", {When("Restruct")}},
       {"Restruct", "Idle", {Unless("Die")}},
       {kAnyState, "Die", {When("Die"), Unless("Restruct")}}}};
  for (Clip& attack : attacks) {
    for (const Symbol from : {Symbol("Idle"), Symbol("Run")})
      graph.transitions.push_back({from, attack.state, {OnTrigger(attack.state), Unless("Die")}});
    graph.transitions.push_back({attack.state, "Idle", {AtEnd()}});
    graph.clips.push_back(std::move(attack));
  }
  for (const Symbol from : {Symbol("Idle"), Symbol("Run")})
    graph.transitions.push_back({from, "Stun", {OnTrigger("Stun")}});
  for (const Symbol from : stunBreaks) graph.transitions.push_back({from, "Stun", {OnTrigger("Stun")}});
  graph.transitions.insert(
      graph.transitions.end(),
      {{"Stun", "Idle", {AtEnd()}}, {"Idle", "Run", {When("Run")}}, {"Run", "Idle", {Unless("Run")}}});
  return graph;
}

// The look of a boss's summons: a turning circle while it calls, and the call at the release.
template <class Rule>
Clip Summoning(Symbol trigger, void (Rule::*summon)()) {
  return Shows(Attack(trigger, Motion::Cast, kSwing, {SoundAt(0.1f, "summon"), At(kRelease, summon)}),
               {{"SummonCircle", 0, kSwing - 0.1f}, {"Charge", 0, kRelease}});
}

Object& AddPoint(Object& boss, const char* name, Vec3 at) {
  Object& point = boss.AddChild(name);
  point.localPosition = at;
  return point;
}

// What every one of the three has: the body, the glow of its casting, its summoning circle and its rise.
void AddKingsBody(Object& boss, float radius, const AnimatorGraph& graph, Color magic) {
  // It stands off a little, so that she is not lost under it.
  AddBossBody(boss, radius, radius + 0.8f, graph);
  Object& charge = AddHidden(boss, "Charge");
  charge.localPosition = {0, 2.2f, 0.4f};
  charge.Add<Particles>(std::vector{fx::Charge(magic, 0.8f), fx::Glint(magic, 0.5f)});
  AddHidden(boss, "SummonCircle").Add<Decal>(Decal::Form::Rune, kSummon.WithAlpha(0.8f), Vec2(4.4f));
  AddHidden(boss, "Risen").Add<Particles>(std::vector{fx::Motes(magic, 1.4f), fx::Flash(magic, 1.2f)});
}

const AnimatorGraph& PixieGraph() {
  static constexpr int kBeats = 10;
  // The first beat comes at once, so that a stun always finds the heal begun, and breaks it.
  static constexpr float kFirstBeat = 0, kBeat = 0.25f, kHealLength = 3;
  static const AnimatorGraph graph = [] {
    std::vector<ClipEvent> heal;
    heal.reserve(kBeats + 2);
    for (int beat = 0; beat < kBeats; ++beat)
      heal.push_back(At(kFirstBeat + kBeat * beat, &SunfloraPixie::SummonRecovery));
    heal.push_back(At(kFirstBeat + kBeat * kBeats, &SunfloraPixie::Recovery));
    heal.push_back(SoundAt(kFirstBeat + kBeat * kBeats, "heal"));
    return BossGraph(
        {Shows(Attack("ProjectileAttack", Motion::Strike, kSwing,
                      {At(kRelease, &SunfloraPixie::ProjectileAttack), SoundAt(kRelease, "enemy_shot")}),
               {{"SeedAim", 0, kRelease}}),
         Shows(Attack("StormBeam", Motion::Cast, kSwing,
                      {At(kRelease, &SunfloraPixie::MagicAttack), SoundAt(kRelease - 0.1f, "enemy_beam")}),
               {{"Charge", 0, kRelease}, {"BeamWarning", 0, kRelease + 0.25f}}),
         Attack("Recovery", Motion::Cheer, kHealLength, std::move(heal)),
         Summoning("SummonPollen", &SunfloraPixie::SummonPollen),
         Summoning("SummonEnemy", &SunfloraPixie::SummonEnemy),
         Shows(Attack("StormWall", Motion::Cast, kSwing,
                      {At(0.1f, &SunfloraPixie::StormWall), SoundAt(0.8f, "storm_wall")}),
               {{"Charge", 0, kRelease}})},
        {"Recovery"});
  }();
  return graph;
}

void BuildSunfloraPixie(Object& pixie) {
  SunfloraPixie& rule = pixie.Add<SunfloraPixie>();
  AddKingsBody(pixie, kPixieBody, PixieGraph(), kStorm);
  Collider& reach = pixie.Add<Collider>(Collider::Circle(kPixieReach), layer::kEnemyAttack, layer::kPlayer);
  reach.isTrigger = true;
  rule.projectilePos = AddPoint(pixie, "projectilePos", {0, 1, kPixieBody + 0.2f});
  AddLaneMark(AddHidden(pixie, "SeedAim"), kSeedLaneWidth, kLaneLength);
  AddLaneMark(AddHidden(pixie, "BeamWarning"), kStormBeamWidth, kStormBeamLength);
}

// Thin while it gathers, full in the window in which it hurts, then it blows away.
void BuildStormBeam(Object& beam) {
  static const KingsBeam look(
      "Blow", kStorm, kStormBeamWidth, kStormBeamLength, 0.6f, 2,
      {fx::Flash(kStorm, 0.7f), fx::Sparks(Hex(0xFFF6B0), 0.9f),
       fx::Delayed(fx::Moved(fx::Puff(kStorm, 0.9f), kForward * (kStormBeamLength / 2)), 0.1f),
       fx::Delayed(fx::Moved(fx::Burst(kStorm, 0.9f), kForward * kStormBeamLength), 0.1f)});
  BuildBeam<StormBeam>(beam, look);
}

// Laid at twice this size round her feet.
void BuildHealAura(Object& aura) {
  aura.Add<Decal>(Decal::Form::Rune, kHealing.WithAlpha(0.85f), Vec2(1.7f));
  aura.Add<Decal>(Decal::Form::Glow, kHealing.WithAlpha(0.5f), Vec2(2));
  aura.Add<Aura>(Aura::Form::Pillar, kHealing.WithAlpha(0.6f), Vec3(1.2f, 1.6f, 1.2f), Vec3(0, 0.8f, 0));
  aura.Add<Particles>(std::vector{fx::Motes(kHealing, 0.7f), fx::Glint(Hex(0xFFF6B0), 0.6f)});
}

struct Blow {
  Symbol trigger;
  Motion motion;
  // Of the red mark, and of the edge under it.
  const char* warning;
  const char* edge;
  Collider::Shape shape;
  float ahead;
  Aura::Form look;
};

constexpr float kStabLength = 5, kStabWidth = 1.4f, kSlashRadius = 2.3f, kSpinRadius = 3;
const Blow kBlows[] = {
    {"StabAttack", Motion::Strike, "StabWarning", "StabEdge", Collider::Box(kStabWidth, kStabLength),
     kStabLength / 2, Aura::Form::Beam},
    {"SlashAttack", Motion::Strike, "SlashWarning", "SlashEdge", Collider::Circle(kSlashRadius), 1.2f,
     Aura::Form::Crescent},
    {"SpinAttack", Motion::Spin, "SpinWarning", "SpinEdge", Collider::Circle(kSpinRadius), 0,
     Aura::Form::Ring},
};

Clip Swing(const Blow& blow) {
  return Shows(Attack(blow.trigger, blow.motion, kSwing,
                      {SoundAt(kRelease - 0.1f, "whoosh"), At(kSwing - 0.05f, &Wraith::ResetAttack)}),
               {{blow.warning, 0, kRelease + 0.1f}, {blow.edge, kRelease, kBlowEnds}});
}

const AnimatorGraph& WraithGraph() {
  static const AnimatorGraph graph = [] {
    std::vector<Clip> attacks = {Summoning("SummonEnemy", &Wraith::SummonEnemy)};
    for (const Blow& blow : kBlows) attacks.push_back(Swing(blow));
    return BossGraph(std::move(attacks));
  }();
  return graph;
}

void AddBlow(Object& wraith, const Blow& blow) {
  const bool lane = blow.look == Aura::Form::Beam;
  Object& warning = AddHidden(wraith, blow.warning);
  if (lane) {
    AddLaneMark(warning, kStabWidth, kStabLength);
  } else {
    AddDiscMark(warning, blow.trigger == "SpinAttack" ? kSpinRadius : kSlashRadius, blow.ahead);
  }
  Object& edge = AddHidden(wraith, blow.edge);
  edge.Add<WraithAttackCol>();
  AddHurtZone(edge, blow.shape, blow.ahead);
  const float across = lane ? kStabWidth : 2 * (blow.trigger == "SpinAttack" ? kSpinRadius : kSlashRadius);
  edge.Add<Aura>(blow.look, kSoul, Vec3(across, lane ? 0.5f : 0.6f, lane ? kStabLength : across * 0.8f),
                 Vec3(0, 0.7f, blow.ahead));
  edge.Add<Particles>(std::vector{fx::Moved(fx::Shockwave(kSoul, across / 2), kForward * blow.ahead),
                                  fx::Moved(fx::Sparks(kSoul, across / 3), kForward * blow.ahead)});
}

void BuildWraith(Object& wraith) {
  wraith.Add<Wraith>();
  AddKingsBody(wraith, kWraithBody, WraithGraph(), kSoul);
  for (const Blow& blow : kBlows) AddBlow(wraith, blow);
}

constexpr float kSpitAhead = 2.8f, kPuddleRadius = 1.15f;

const AnimatorGraph& NagaGraph() {
  static const AnimatorGraph graph = BossGraph({
      Summoning("SummonEnemy", &SnakeNaga::SummonEnemy),
      Shows(Attack("SummonBomb", Motion::Cast, kSwing,
                   {At(kRelease, &SnakeNaga::SummonBomb), SoundAt(kRelease, "enemy_shot")}),
            {{"Charge", 0, kRelease}}),
      Shows(Attack("PoisonAttack", Motion::Strike, kSwing,
                   {At(kRelease, &SnakeNaga::PoisonAttack), SoundAt(kRelease, "poison"),
                    At(kSwing - 0.05f, &SnakeNaga::ResetAttack)}),
            {{"SpitWarning", 0, kRelease}, {"Venom", 0.2f, kRelease}, {"Splash", kRelease, kRelease + 0.4f}}),
      // The telegraph goes down at once, so that the cleave comes about the middle of the swing.
      Attack("ProjectileAttack", Motion::Strike, kSwing,
             {At(0.05f, &SnakeNaga::PoisonCleave), SoundAt(0.7f, "enemy_cleave")}),
  });
  return graph;
}

void BuildSnakeNaga(Object& naga) {
  SnakeNaga& rule = naga.Add<SnakeNaga>();
  AddKingsBody(naga, kNagaBody, NagaGraph(), kVenom);
  rule.poisonTarget = AddPoint(naga, "poisonTarget", kForward * kSpitAhead);
  AddDiscMark(AddHidden(naga, "SpitWarning"), kPuddleRadius, kSpitAhead);
  Object& venom = AddHidden(naga, "Venom");
  venom.localPosition = {0, 2, 0.7f};
  venom.Add<Particles>(std::vector{fx::Charge(kVenom, 0.6f), fx::Glint(kVenom, 0.4f)});
  Object& splash = AddHidden(*rule.poisonTarget, "Splash");
  splash.Add<Particles>(fx::Impact(kVenom, kPuddleRadius));
}

}  // namespace

void DefineStageBosses(PoolTemplates& templates) {
  templates.Define(Kind::SunfloraPixie, BuildSunfloraPixie);
  templates.Define(Kind::SunfloraPixie_StormBeam, BuildStormBeam);
  templates.Define(Kind::SunfloraPixie_HealAura, BuildHealAura);
  templates.Define(Kind::SnakeNaga, BuildSnakeNaga);
  templates.Define(Kind::Wraith, BuildWraith);
}

}  // namespace sb
