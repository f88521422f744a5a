#include "game/enemies/attacks/beams.h"
#include "game/enemies/bosses/scorpion_king.h"
#include "game/layers.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/enemy_body.h"
#include "scenes/templates/kings.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr Color kShadow = Hex(0xB43DFF);
constexpr float kBeamWidth = 1.3f, kBeamLength = 10;

// A big slow boss: every attack shows its mark for most of a second before it lands, which is time enough to
// walk out of it.
constexpr float kSwing = 1.8f, kRelease = 0.9f, kBlowEnds = kRelease + 0.25f;
// He holds his ground where his tail, his claws and his beam all land on her, and she stays clear of him.
constexpr float kKingBody = 1, kKingReach = 2.4f, kKingStandsOff = 2;

struct Claw {
  Symbol trigger;
  // Of the red mark, and of what hurts under it.
  const char* warning;
  const char* blow;
  // Where the blow lands, in his own space; +z is ahead.
  Vec2 at;
  float radius;
};
constexpr Claw kClaws[] = {
    {"TailAttack", "TailWarning", "TailBlow", {0, 2.1f}, 1.1f},
    {"RightAttack", "RightClawWarning", "RightClawBlow", {0.9f, 1.5f}, 1.4f},
    {"LeftAttack", "LeftClawWarning", "LeftClawBlow", {-0.9f, 1.5f}, 1.4f},
};

Clip Swing(const Claw& claw) {
  return Shows(Attack(claw.trigger, Motion::Strike, kSwing,
                      {At(kRelease, &Boss::OffNaveMeshAgent), SoundAt(kRelease - 0.1f, "whoosh")}),
               {{claw.warning, 0, kRelease + 0.1f}, {claw.blow, kRelease, kBlowEnds}});
}

Clip Summon() {
  return Shows(Attack("Summon", Motion::Cast, kSwing,
                      {SoundAt(0.1f, "summon"), At(kRelease, &Scorpion_King::SummonEnemy)}),
               {{"SummonCircle", 0, kSwing - 0.1f}});
}

Clip Magic() {
  return Shows(Attack("MagicAttack", Motion::Cast, kSwing,
                      {At(kRelease, &Scorpion_King::MagicAttack), At(kRelease, &Boss::OffNaveMeshAgent)}),
               {{"Charge", 0, kRelease}, {"BeamWarning", 0, kRelease + 0.25f}});
}

// He walks for a moment after every stop, then breaks into a run.
const AnimatorGraph& KingGraph() {
  static const AnimatorGraph graph = [] {
    AnimatorGraph built{{{"Idle", Motion::Idle, 1.4f, true},
                         {"Walk Forward In Place", Motion::Walk, 1.5f},
                         {"Run Forward In Place", Motion::Dash, 0.5f, true},
                         {"Die", Motion::Die, 1.4f}},
                        {{kAnyState, "Die", {When("Die")}}}};
    std::vector<Clip> attacks = {Summon(), Magic()};
    for (const Claw& claw : kClaws) attacks.push_back(Swing(claw));
    for (Clip& attack : attacks) {
      for (const Symbol from :
           {Symbol("Idle"), Symbol("Walk Forward In Place"), Symbol("Run Forward In Place")})
        built.transitions.push_back({from, attack.state, {OnTrigger(attack.state), Unless("Die")}});
      built.transitions.push_back({attack.state, "Idle", {AtEnd()}});
      built.clips.push_back(std::move(attack));
    }
    built.transitions.insert(built.transitions.end(),
                             {{"Idle", "Walk Forward In Place", {When("Run"), Unless("Idle")}},
                              {"Walk Forward In Place", "Idle", {Unless("Run")}},
                              {"Walk Forward In Place", "Run Forward In Place", {AtEnd()}},
                              {"Run Forward In Place", "Idle", {Unless("Run")}}});
    return built;
  }();
  return graph;
}

void AddClaw(Object& king, const Claw& claw) {
  AddDiscMark(AddHidden(king, claw.warning), claw.radius, claw.at.y).object().localPosition.x = claw.at.x;
  Object& blow = AddHidden(king, claw.blow);
  blow.localPosition.x = claw.at.x;
  blow.Add<AttackCol>();
  AddHurtZone(blow, Collider::Circle(claw.radius), claw.at.y);
  blow.Add<Aura>(Aura::Form::Crescent, Hex(0xFFD7F0), Vec3(claw.radius * 2, 0.5f, claw.radius * 1.6f),
                 Vec3(0, 0.5f, claw.at.y));
  blow.Add<Particles>(std::vector{fx::Moved(fx::Shockwave(Hex(0xFFE0A0), claw.radius), kForward * claw.at.y),
                                  fx::Moved(fx::Debris(Hex(0xD9A45B), claw.radius), kForward * claw.at.y)});
}

void AddMagic(Object& king, Scorpion_King& rule) {
  rule.respawnMagic = king.AddChild("respawnMagic");
  rule.respawnMagic->localPosition = {0, 0.9f, kKingBody + 0.1f};
  Object& charge = AddHidden(king, "Charge");
  charge.localPosition = {0.16f, 2.4f, -0.67f};
  charge.Add<Particles>(std::vector{fx::Charge(kShadow, 0.7f), fx::Glint(kShadow, 0.5f)});
  AddLaneMark(AddHidden(*rule.respawnMagic, "BeamWarning"), kBeamWidth, kBeamLength);
  AddHidden(king, "SummonCircle").Add<Decal>(Decal::Form::Rune, kShadow.WithAlpha(0.8f), Vec2(4.4f));
}

void BuildScorpionKing(Object& king) {
  Scorpion_King& rule = king.Add<Scorpion_King>();
  AddBossBody(king, kKingBody, kKingStandsOff, KingGraph());
  Collider& reach = king.Add<Collider>(Collider::Circle(kKingReach), layer::kEnemyAttack, layer::kPlayer);
  reach.isTrigger = true;
  for (const Claw& claw : kClaws) AddClaw(king, claw);
  AddMagic(king, rule);
}

// Thin while it aims, full in the window in which it hurts, then it thins away.
void BuildShadowBeam(Object& beam) {
  static const KingsBeam look(
      "Fire", kShadow, kBeamWidth, kBeamLength, 0.5f, 2.5f,
      {fx::Flash(kShadow, 0.6f), fx::Sparks(kShadow, 0.8f),
       fx::Delayed(fx::Moved(fx::Burst(kShadow, 0.8f), kForward * kBeamLength), 0.1f)});
  BuildBeam<ShadowBeam>(beam, look);
  SoundOnEnable(beam, "enemy_beam");
}

}  // namespace

void DefineBosses(PoolTemplates& templates) {
  templates.Define(Kind::ScorpionKing, BuildScorpionKing);
  templates.Define(Kind::ShadowBeam, BuildShadowBeam);
}

}  // namespace sb
