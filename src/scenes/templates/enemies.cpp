/*
 * Assembles the pooled object of each enemy kind listed in DefineEnemies: a body, a graph of clips
 * and, for those that attack, a rule with its mounts, marks and hurt zones. Attack clips carry the
 * timing: their events call methods of the rule, and their windows show hidden children by name.
 * Triggers, child names and rules are therefore tied across clips and builders, and a new attack
 * needs both halves.
 */
#include "game/enemies/attacks/hazards.h"
#include "game/enemies/kinds/conjurers.h"
#include "game/enemies/kinds/reaper.h"
#include "game/enemies/kinds/shooters.h"
#include "game/run/lookup.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/enemy_body.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

using Builder = PoolTemplates::Builder;

constexpr float kSmall = 0.4f, kMedium = 0.5f, kLarge = 0.62f;
// An attack fills the time for which its enemy stands still, and is released in the middle.
constexpr float kAttack = 1.4f, kRelease = kAttack / 2;
constexpr Color kGale = Hex(0xB9F2E6);

// Gives a body and a graph without attack clips, and adds no rule. The static graph is built once
// and shared by all plain enemies, so only the radius differs between them.
Builder Plain(float radius) {
  static const AnimatorGraph graph = EnemyGraph();
  return [radius](Object& enemy) { AddEnemyBody(enemy, radius, graph); };
}

// Each kind of rule has one graph, whichever enemies carry it.
template <class Rule>
Rule& AddAttacker(Object& enemy, float radius, std::vector<Clip> (*attacks)()) {
  // One static exists for each Rule, so `attacks` is called only the first time an enemy with that
  // rule is built. A second kind with the same rule but other clips would silently get the first
  // kind's clips; it needs a rule type of its own.
  static const AnimatorGraph graph = EnemyGraph(attacks());
  AddEnemyBody(enemy, radius, graph);
  return enemy.Add<Rule>();
}

Object& AddPoint(Object& enemy, const char* name, Vec3 at) {
  Object& point = enemy.AddChild(name);
  point.localPosition = at;
  return point;
}

// The children "Warning" and "Blow": a red disc, and what hurts inside it.
template <class Rule>
void AddMelee(Object& enemy, float radius, float ahead) {
  // Mark and zone take the same radius and offset, so the red disc shows just the ground on which
  // the blow hurts. Change them together.
  AddDiscMark(AddHidden(enemy, "Warning"), radius, ahead);
  Object& blow = AddHidden(enemy, "Blow");
  blow.Add<Rule>();
  AddHurtZone(blow, Collider::Circle(radius), ahead);
  // A blow centred on the enemy reaches all round it and is drawn as a ring; one set ahead is
  // drawn as a crescent.
  const Aura::Form form = ahead > 0 ? Aura::Form::Crescent : Aura::Form::Ring;
  blow.Add<Aura>(form, kGale, Vec3(radius * 2, 0.4f, radius * 2), Vec3(0, 0.4f, ahead));
}

// With the default times the warning shows from 0 to 0.95 seconds and the blow from 0.7 to 0.95,
// so the mark stays until the harm is over. The enemy needs the two children that AddMelee makes.
Clip Swing(Symbol trigger, Motion motion, float length = kAttack, float release = kRelease,
           std::vector<ClipEvent> events = {}) {
  events.push_back(SoundAt(release, "whoosh"));
  return Shows(Attack(trigger, motion, length, std::move(events)),
               {{"Warning", 0, release + 0.25f}, {"Blow", release, release + 0.25f}});
}

// A swing that begins by turning on her, for a kind that stops walking, and so turning, while she is near.
Clip SwingAtHer(Symbol trigger, Motion motion) {
  constexpr float kScytheSwing = 1.6f, kScytheRelease = 0.9f;
  // The turn happens once, at second 0. Nothing later in the clip turns the enemy, so the blow
  // lands where the warning has been showing.
  const ClipEvent turn{
      0, [](Object& enemy) { enemy.LookAt(AtHeight(ThePlayer().position(), enemy.position().y)); }};
  return Swing(trigger, motion, kScytheSwing, kScytheRelease, {turn});
}

// The aim lane shows until the shot leaves at 0.7 seconds, and the next shot is mounted at 1.3,
// just before the clip ends at 1.4. The enemy must have the "Aim" child from AddAim and a child
// for each window passed in.
Clip Shoot(Symbol trigger, std::vector<Showing> windows = {}) {
  windows.push_back({"Aim", 0, kRelease});
  return Shows(Attack(trigger, Motion::Strike, kAttack,
                      {At(kRelease, &ShotHolder::LaunchProjectile), SoundAt(kRelease, "enemy_shot"),
                       At(kAttack - 0.1f, &ShotHolder::RepawnProjectile)}),
               std::move(windows));
}

// As wide and as long as the Scorpion_Area lane, 0.5 by 22, but fainter than a usual mark.
void AddAim(Object& enemy) { AddLaneMark(AddHidden(enemy, "Aim"), 0.5f, 22).color.a = 0.28f; }

Builder ScorpionWith(Kind shot) {
  return [shot](Object& enemy) {
    // Captures nothing, because AddAttacker takes a plain function pointer. The shot's kind
    // differs between the two scorpions, so it goes into the mounts and not into the clips they
    // share.
    const auto attacks = [] {
      return std::vector{Shoot("Attack", {{"Pincers", kRelease, kRelease + 0.2f}})};
    };
    AddAttacker<Scorpion>(enemy, kMedium, attacks).mounts = {
        {shot, AddPoint(enemy, "respawn", {0, 0.9f, -0.1f})}};
    AddAim(enemy);
    Object& pincers = AddHidden(enemy, "Pincers");
    pincers.Add<AttackCol>();
    // The centre lies 0.5 + 0.2 = 0.7 ahead with a radius of 0.25, so the pincers cover 0.45 to
    // 0.95 ahead, starting just inside the body's edge. They are out for only 0.2 seconds from the
    // release.
    AddHurtZone(pincers, Collider::Circle(0.25f), kMedium + 0.2f);
  };
}

void BuildBud(Object& enemy) {
  Bud& bud = AddAttacker<Bud>(enemy, kSmall, [] { return std::vector{Shoot("Attack2")}; });
  bud.mounts = {{Kind::ProjectileSeed, AddPoint(enemy, "respawn", {0, 0.6f, 0})}};
  AddAim(enemy);
}

// Both seeds fly together; the right grows back, then the left.
Clip BloomShot(Symbol trigger) {
  return Shows(Attack(trigger, Motion::Strike, kAttack,
                      {At(kRelease, &ShotHolder::LaunchProjectile), SoundAt(kRelease, "enemy_shot"),
                       At(kAttack - 0.2f, &Bloom::SummonRightProjectile),
                       At(kAttack - 0.1f, &Bloom::SummonLeftProjectile)}),
               {{"Aim", 0, kRelease}});
}

void BuildBloom(Object& enemy) {
  Bloom& bloom = AddAttacker<Bloom>(enemy, kMedium, [] {
    return std::vector{BloomShot("Attack1"), BloomShot("Attack4")};
  });
  // Each seed has its own kind and its own point, on either side of the middle, so that one can be
  // put back without the other.
  bloom.mounts = {{Kind::ProjectileRightSeed, AddPoint(enemy, "Rightrespawn", {0.3f, 0.6f, 0})},
                  {Kind::ProjectileLeftSeed, AddPoint(enemy, "Leftrespawn", {-0.3f, 0.6f, 0})}};
  AddAim(enemy);
}

void BuildCactus(Object& enemy) {
  Cactus& cactus = AddAttacker<Cactus>(enemy, kMedium, [] {
    // The target areas come at 0.05 seconds and the thorns at 0.7, which leaves about 0.65 seconds
    // of warning.
    return std::vector{Attack("Attack", Motion::Cast, kAttack,
                              {At(0.05f, &Cactus::SummonTargetArea), At(kRelease, &Cactus::SummonThorn),
                               SoundAt(kRelease, "enemy_shot")})};
  });
  cactus.rightTargetAreaPos = AddPoint(enemy, "rightTargetAreaPos", kRight * 0.35f);
  cactus.leftTargetAreaPos = AddPoint(enemy, "leftTargetAreaPos", kRight * -0.35f);
}

void BuildPhantom(Object& enemy) {
  Phantom& phantom = AddAttacker<Phantom>(enemy, kMedium, [] {
    return std::vector{Attack("Projectile", Motion::Cast, kAttack,
                              {At(0.05f, &Phantom::ActiveTrueBomb), At(0.1f, &Phantom::SummonBomb_TargetArea),
                               At(kRelease, &Phantom::SummonBomb), SoundAt(kRelease, "enemy_shot")})};
  });
  // This clip has no windows, so its track never touches the child; showing it is left to the
  // rule, which holds it here.
  phantom.BombObj = AddHidden(enemy, "BombObj");
  phantom.BombObj->localPosition = {0, 1.3f, 0.3f};
  phantom.BombObj->Add<Model>("Bomb").shadow = false;
}

template <class Rule>
Builder Conjurer(float radius, std::vector<Clip> (*attacks)()) {
  // The rule and the clips must belong together, because the clips' events name methods of a
  // certain class, such as Snake or PoisonAttack.
  return [=](Object& enemy) { AddAttacker<Rule>(enemy, radius, attacks); };
}

// The telegraph goes down early, so that its cleave comes with the release.
std::vector<Clip> Cleaves() {
  return {Attack("MagicAttack", Motion::Cast, kAttack, {At(0.05f, &Cleaver::EnemyCleave)})};
}
// These clips have no events, so they give only the motion and its length; unlike the cleaves,
// nothing is released by the clip itself.
std::vector<Clip> Casts() { return {Attack("MagicAttack", Motion::Cast, kAttack)}; }
std::vector<Clip> Blows() { return {Attack("Blow", Motion::Cast, kAttack)}; }
std::vector<Clip> Spits() {
  return {Attack("Poison", Motion::Strike, kAttack, {At(0.1f, &PoisonAttack::SummonPoison)})};
}
std::vector<Clip> Lobs() {
  return {Attack("MagicAttack", Motion::Strike, kAttack, {At(kRelease, &Snake::SummonPoisonBomb)})};
}

void BuildWhirlwind(Object& enemy) {
  // Both swings show the same "Warning" and "Blow" children, so one call of AddMelee serves the
  // two attacks.
  AddAttacker<Whirlwind>(enemy, kSmall, [] {
    return std::vector{Swing("WindSlash", Motion::Spin), Swing("PushBack", Motion::Cast)};
  });
  AddMelee<Whirlwind_col>(enemy, 1.4f, 0);
}

void BuildWind(Object& enemy) {
  AddAttacker<Wind>(enemy, kMedium, [] { return std::vector{Swing("WindSlash", Motion::Strike)}; });
  // A radius of 1 set 1.2 ahead covers 0.2 to 2.2 in front, so the enemy's own place stays outside
  // the blow.
  AddMelee<AttackCol>(enemy, 1, 1.2f);
}

// Its sizes are small because the director stretches it three to five times.
void BuildPollen(Object& enemy) {
  // Stretched three to five times, this reach becomes 1.08 to 1.8. Attack has no way out but
  // "Die", and its length of a million seconds keeps the cloud's window open until then.
  constexpr float kReach = 0.36f, kForever = 1e6f;
  static const AnimatorGraph graph{
      {{"Seed", Motion::Still},
       Shows({"Spawn", Motion::Idle, 2.5f}, {{"Warning", 0, 2.5f}}),
       Shows({"Attack", Motion::Still, kForever}, {{"Warning", 0, kForever}, {"Cloud", 0, kForever}}),
       {"Die", Motion::Die, 0.7f}},
      {{kAnyState, "Die", {When("Die")}},
       {"Seed", "Spawn", {When("Spawn")}},
       {"Spawn", "Attack", {When("Attack")}}}};
  AddEnemyBody(enemy, 0.13f, graph);
  enemy.Need<Collider>().yields = false;
  AddDiscMark(AddHidden(enemy, "Warning"), kReach).color.a = 0.3f;
  Object& cloud = AddHidden(enemy, "Cloud");
  cloud.Add<Pollen_AttackCol>();
  cloud.Add<Aura>(Aura::Form::Bubble, Hex(0xFFD93D), Vec3(kReach * 2, 1.8f, kReach * 2));
  // The rule holds the zone on the cloud, a child that only the Attack clip switches on; during
  // Spawn she sees just the warning.
  enemy.Add<Pollen>().attackCollider = AddHurtZone(cloud, Collider::Circle(kReach));
}

void BuildReaper(Object& enemy) {
  static const AnimatorGraph graph =
      EnemyGraph({SwingAtHer("Attack01", Motion::Strike), SwingAtHer("Attack02", Motion::Spin),
                  SwingAtHer("Attack03", Motion::Cast)});
  enemy.Add<EnemyAI_GrimReapler>();
  AddEnemyBody(enemy, kLarge, graph);
  enemy.Add<GrimReaper>();
  // The scythe reaches no farther than the reach in which it swings, so that she is safe once it walks
  // after her.
  constexpr float kReach = 1.5f, kBlade = 0.85f;
  AddHurtZone(enemy, Collider::Circle(kReach));
  // The blow is centred 1.5 - 0.85 = 0.65 ahead, so its far edge lies at 0.65 + 0.85 = 1.5,
  // exactly the reach of the zone above. Deriving the offset keeps this true when either number
  // changes.
  AddMelee<Weapon>(enemy, kBlade, kReach - kBlade);
}

}  // namespace

void DefineEnemies(PoolTemplates& templates) {
  // Registers one builder under several kinds, so whatever must differ between them has to come
  // from outside the builder.
  const auto define = [&](std::initializer_list<Kind> kinds, const Builder& builder) {
    for (const Kind kind : kinds) templates.Define(kind, builder);
  };
  {
    using enum Kind;
    define({Scorpling_Yellow,
            Scorpling_Red,
            Scorpling_Green,
            Cacti,
            Seed,
            Bee,
            Fungi,
            Spore,
            Sprout,
            Chick,
            DogPup,
            CatMeow,
            Snakelet,
            WolfPup,
            MoleRat,
            DragonSpark,
            Bat,
            Spider,
            Ghost,
            Fire,
            Egglet,
            Skeleton},
           Plain(kSmall));
    define({SunBlossom, Bumble, Toadstool, DogBark, CatLightning, VampireBat, Spook, Shade, Shadow,
            SkeletonMage, WindMage, Gloom},
           Plain(kMedium));
    define({PlantChewer, MoleRatKing, Wolf, SkeletonGiant, BatLord, GolemEarth}, Plain(kLarge));
  }
  define({Kind::ScorpionYellow}, ScorpionWith(Kind::Scorpion_YellowProjectile));
  define({Kind::ScorpionDark}, ScorpionWith(Kind::Scorpion_DarkProjectile));
  define({Kind::Cactus}, BuildCactus);
  define({Kind::Bud}, BuildBud);
  define({Kind::Bloom}, BuildBloom);
  define({Kind::Phantom}, BuildPhantom);
  define({Kind::CatBolt}, Conjurer<CatBolt>(kMedium, Cleaves));
  define({Kind::Fledgling}, Conjurer<Fledgling>(kMedium, Cleaves));
  define({Kind::DragonFire}, Conjurer<DragonFire>(kLarge, Cleaves));
  define({Kind::FireMage, Kind::Flame}, Conjurer<FireMage>(kMedium, Casts));
  // The two spiders share a rule and therefore one graph; here they differ only in radius.
  define({Kind::SpiderToxin}, Conjurer<PoisonAttack>(kMedium, Spits));
  define({Kind::SpiderKing}, Conjurer<PoisonAttack>(kLarge, Spits));
  define({Kind::Snake}, Conjurer<Snake>(kMedium, Lobs));
  define({Kind::SunflowerFairy}, Conjurer<SunflowerFairy>(kMedium, Blows));
  define({Kind::Whirlwind}, BuildWhirlwind);
  define({Kind::Wind}, BuildWind);
  define({Kind::Pollen}, BuildPollen);
  define({Kind::GrimReaper}, BuildReaper);
}

}  // namespace sb
