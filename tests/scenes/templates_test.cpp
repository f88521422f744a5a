// Every pool of a stage hands out a whole object of its kind: named so that it finds its pool again, carrying
// the rule, the clips, the colliders and the red marks of its kind, and drawn with models that exist.
#include <span>

#include "desktop/app.h"
#include "desktop/models/model_library.h"
#include "game/enemies/attacks/beams.h"
#include "game/enemies/attacks/cleave.h"
#include "game/enemies/attacks/hazards.h"
#include "game/enemies/attacks/shots.h"
#include "game/enemies/attacks/telegraphs.h"
#include "game/enemies/kinds/conjurers.h"
#include "game/enemies/kinds/reaper.h"
#include "game/enemies/kinds/shooters.h"
#include "game/layers.h"
#include "scenes/templates/danger.h"
#include "support/stage_test.h"

namespace sb {
namespace {

// Turns each entry of a pool list into "Kind::Name," and drops its other arguments. The two arrays
// thus follow the lists that define the pools, and a new pool is tested without being added here.
#define SB_LISTED(kind, ...) Kind::kind,
constexpr Kind kEnemies[] = {SB_ENEMY_POOLS(SB_LISTED)};
constexpr Kind kEnemyAttacks[] = {SB_ATTACK_POOLS(SB_LISTED)};
#undef SB_LISTED

// The bosses' own, which come with the bosses.
constexpr Kind kBossesOwn[] = {Kind::SunfloraPixie,
                               Kind::SnakeNaga,
                               Kind::Wraith,
                               Kind::DeathMage,
                               Kind::NightMare,
                               Kind::Death,
                               Kind::SunfloraPixie_HealAura,
                               Kind::SunfloraPixie_StormBeam};

// Takes a span so that the arrays of different lengths can share it.
bool Among(std::span<const Kind> kinds, Kind kind) { return std::ranges::count(kinds, kind) > 0; }

// Each instance is a plain function, so its address fits the rule column of the tables below and a
// row can name a component type.
template <class T>
bool Carries(const Object& object) {
  return object.Get<T>() != nullptr;
}

// The enemies with an attack of their own, and the states their attacks play.
struct Armed {
  Kind kind;
  // Tells whether the object carries the component that runs this attack.
  bool (*rule)(const Object&);
  std::vector<const char*> attacks;
};
// An enemy missing from this table is expected to have no Attacker at all, so one that gains an
// attack needs a row here. The poison bomb has a row too, because the test checks it as an enemy.
const Armed kArmed[] = {
    {Kind::ScorpionYellow, Carries<Scorpion>, {"Attack"}},
    {Kind::ScorpionDark, Carries<Scorpion>, {"Attack"}},
    {Kind::Cactus, Carries<Cactus>, {"Attack"}},
    {Kind::Bud, Carries<Bud>, {"Attack2"}},
    {Kind::Bloom, Carries<Bloom>, {"Attack1", "Attack4"}},
    {Kind::Phantom, Carries<Phantom>, {"Projectile"}},
    {Kind::CatBolt, Carries<CatBolt>, {"MagicAttack"}},
    {Kind::Fledgling, Carries<Fledgling>, {"MagicAttack"}},
    {Kind::DragonFire, Carries<DragonFire>, {"MagicAttack"}},
    {Kind::FireMage, Carries<FireMage>, {"MagicAttack"}},
    {Kind::Flame, Carries<Flame>, {"MagicAttack"}},
    {Kind::SpiderToxin, Carries<PoisonAttack>, {"Poison"}},
    {Kind::SpiderKing, Carries<PoisonAttack>, {"Poison"}},
    {Kind::Snake, Carries<Snake>, {"MagicAttack"}},
    {Kind::SunflowerFairy, Carries<SunflowerFairy>, {"Blow"}},
    {Kind::Whirlwind, Carries<Whirlwind>, {"WindSlash", "PushBack"}},
    {Kind::Wind, Carries<Wind>, {"WindSlash"}},
    {Kind::GrimReaper, Carries<GrimReaper>, {"Attack01", "Attack02", "Attack03"}},
    {Kind::Pollen, Carries<Pollen>, {"Spawn", "Attack"}},
    {Kind::PoisonBomb, Carries<PoisonBomb>, {"Die"}},
};

// What an attack object is made of. A mark is red on the ground; what hurts seeks the player.
struct Weapon {
  Kind kind;
  bool (*rule)(const Object&);
  // The two are independent. A target area only marks, a projectile only hurts, Poison does both,
  // and an effect such as BombExplosion does neither.
  bool hurts, marks;
  // What the area change takes away.
  Symbol tag = "EnemyMagic";
};
// Rows without a fifth value take the default tag, shots name their own, and {} means that no tag
// is checked. A kind from the attack pools that has no row fails the test.
const Weapon kWeapons[] = {
    {Kind::Scorpion_YellowProjectile, Carries<Scorpion_Projectile>, true, false, "EnemyProjectile"},
    {Kind::Scorpion_DarkProjectile, Carries<Scorpion_Projectile>, true, false, "EnemyProjectile"},
    {Kind::ThornProjectile, Carries<ThornProjectile>, true, false, "EnemyProjectile"},
    {Kind::ProjectileSeed, Carries<Projectile_Seed>, true, false, "EnemyProjectile"},
    {Kind::ProjectileLeftSeed, Carries<Projectile_LeftSeed>, true, false, "EnemyProjectile"},
    {Kind::ProjectileRightSeed, Carries<Projectile_RightSeed>, true, false, "EnemyProjectile"},
    {Kind::Bomb, Carries<Bomb>, true, false, "EnemyProjectile"},
    {Kind::BombExplosion, Carries<BombExplosion>, false, false, {}},
    {Kind::Scorpion_Area, Carries<TargetArea>, false, true},
    {Kind::Bomb_TargetArea, Carries<Bomb_TargetArea>, false, true},
    {Kind::FireCleaveTargetArea, Carries<FireCleave_TargetArea>, false, true},
    {Kind::LightningCleaveTargetArea, Carries<LightningCleave_TargetArea>, false, true},
    {Kind::StormCleaveTargetArea, Carries<StormCleave_TargetArea>, false, true},
    {Kind::SnakeNaga_PoisonCleaveTargetArea, Carries<PoisonCleave_TargetArea>, false, true},
    {Kind::ShadowCleaveTargetArea, Carries<ShadowCleave_TargetArea>, false, true},
    {Kind::StormWall_TargetArea, Carries<StormWall_TargetArea>, false, true},
    {Kind::EnemyFireCleave, Carries<EnemyCleave>, true, false},
    {Kind::EnemyLightningCleave, Carries<EnemyCleave>, true, false},
    {Kind::EnemyStormCleave, Carries<EnemyCleave>, true, false},
    {Kind::SnakeNaga_PoisonCleave, Carries<EnemyCleave>, true, false},
    {Kind::ShadowCleave, Carries<EnemyCleave>, true, false},
    {Kind::StormWall, Carries<StormWall>, true, true},
    {Kind::ShadowBeam, Carries<ShadowBeam>, true, false},
    {Kind::SunfloraPixie_StormBeam, Carries<StormBeam>, true, false},
    {Kind::SunfloraPixie_HealAura, Carries<Particles>, false, false, {}},
    {Kind::Poison, Carries<Poison>, true, true},
    {Kind::BloodPoison, Carries<BloodPoison>, true, true},
    {Kind::PoisonBreathImpact, Carries<PoisonBreathImpact>, true, true},
    {Kind::PoisonBreathStart, Carries<Particles>, false, false, {}},
    {Kind::PoisonBreath, Carries<Particles>, false, false, {}},
    {Kind::PoisonBreathBeam, Carries<Aura>, false, false, {}},
};

// Visits the object's own components and then those of its children, to any depth. The visitor is
// passed by value at each level, so it must gather its result through a reference.
template <class T, class Visit>
void ForEachBelow(const Object& object, Visit visit) {
  object.ForEach<T>(visit);
  for (const Object* child : object.children()) ForEachBelow<T>(*child, visit);
}

bool Hurts(const Object& object) {
  bool hurts = false;
  ForEachBelow<Collider>(object, [&](const Collider& collider) {
    // All three conditions must hold for the same collider: it is a trigger, it lies on the
    // enemies' attack layer, and its mask includes the player. One such collider anywhere below
    // the object is enough.
    hurts |= collider.isTrigger && collider.layer == layer::kEnemyAttack && (collider.seeks & layer::kPlayer);
  });
  return hurts;
}

bool Marks(const Object& object) {
  bool marks = false;
  ForEachBelow<Decal>(object, [&](const Decal& decal) {
    // Both alphas are set to 1 so that only the colour is compared and a faint mark still counts.
    // A decal with alpha 0 is not a mark.
    marks |= decal.color.WithAlpha(1) == kDangerRed.WithAlpha(1) && decal.color.a > 0;
  });
  return marks;
}

// Compares the state of each clip in the animator's graph, so it shows that a clip exists for the
// state, not that it is playing now.
bool Plays(const Animator& animator, Symbol state) {
  return std::ranges::count(animator.graph().clips, state, &Clip::state) > 0;
}

}  // namespace

// Stands outside the unnamed namespace because GoogleTest finds it through the namespace of its
// argument. Inside, it would be overlooked and a failing parameter printed in the library's
// default form.
void PrintTo(const KindInfo& info, std::ostream* out) { *out << info.kindName; }

namespace {

// StageTest already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second fixture base.
class Templates : public StageTest, public testing::WithParamInterface<KindInfo> {
 protected:
  static const ModelLibrary& Library() {
    // Loaded on first use and shared by the tests of the same process, so the model folder is not
    // read again for each kind.
    static const ModelLibrary library((AssetFolder() / "models").string());
    return library;
  }

  static void ExpectAnEnemy(const Object& enemy, Kind kind) {
    EXPECT_TRUE(enemy.HasTag("Enemy"));
    // The lines below use these components without asking again. The assertion leaves only this
    // helper, and the calling test goes on.
    ASSERT_TRUE(enemy.Get<EnemyAI>() && enemy.Get<NavAgent>() && enemy.Get<Model>());
    EXPECT_EQ(enemy.Need<Model>().name(), InfoOf(kind).kindName) << "its own model";
    EXPECT_EQ(enemy.Need<Collider>().layer, layer::kEnemy) << "a body that spells find";
    const Animator* animator = enemy.GetInChildren<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(Plays(*animator, "Die"));
    const auto armed = std::ranges::find(kArmed, kind, &Armed::kind);
    // Works in both directions: a listed enemy must carry its rule and a clip for each of its
    // attacks, and an unlisted one must have no attack.
    if (armed == std::end(kArmed)) {
      EXPECT_FALSE(enemy.Get<Attacker>()) << "an attack the table does not know";
      return;
    }
    EXPECT_TRUE(armed->rule(enemy));
    for (const char* attack : armed->attacks)
      EXPECT_TRUE(Plays(*animator, Symbol(std::string_view(attack)))) << attack;
  }

  static void ExpectAWeapon(const Object& weapon, Kind kind) {
    const auto row = std::ranges::find(kWeapons, kind, &Weapon::kind);
    // The row is dereferenced below, so a kind without one must stop here.
    ASSERT_NE(row, std::end(kWeapons)) << "a kind the table does not know";
    EXPECT_TRUE(row->rule(weapon));
    EXPECT_EQ(Hurts(weapon), row->hurts) << "what hurts";
    EXPECT_EQ(Marks(weapon), row->marks) << "the red mark";
    if (row->tag) {
      EXPECT_TRUE(weapon.HasTag(row->tag));
    }
  }

  // Looks at child objects too, since a part hung below the root can have a model of its own.
  static void ExpectKnownModels(const Object& object) {
    ForEachBelow<Model>(
        object, [](const Model& model) { EXPECT_TRUE(Library().FindNamed(model.name())) << model.name(); });
  }
};

// Each kind is taken from its pool, checked, left to live for a second and given back. A kind in
// neither pool list gets only the checks of name, kind, models and return.
TEST_P(Templates, HandOutAWholeObjectOfTheirKindThatLivesAndGoesBack) {
  const KindInfo& info = GetParam();
  Enter(4);
  // A pool may be absent only for the bosses' own kinds. For any other kind the test goes on, so a
  // missing pool is not passed over as a skip.
  if (!FindNamed("ObjectPool_" + std::string(info.kindName)) && Among(kBossesOwn, info.kind))
    GTEST_SKIP() << "comes with its boss";
  Object& taken = Take(info.kind);
  EXPECT_EQ(taken.name, std::string(info.templateName()) + "(Clone)");
  EXPECT_EQ(KindOf(taken), info.kind);
  ExpectKnownModels(taken);
  // The poison bomb is an attack that spells can kill like an enemy.
  if (Among(kEnemies, info.kind) || info.kind == Kind::PoisonBomb) {
    ExpectAnEnemy(taken, info.kind);
  } else if (Among(kEnemyAttacks, info.kind)) {
    ExpectAWeapon(taken, info.kind);
  }

  // About 12.7 units from the player, where the object runs its own updates for a second before it
  // has to go back.
  taken.SetPosition(ThePlayer().position() + Vec3(9, 0, 9));
  Wait(1);
  ReturnToPool(taken);
  EXPECT_FALSE(taken.active());
  // Going back means being inactive and hanging below the pool of its own kind again, not merely
  // being switched off.
  EXPECT_EQ(taken.parent(), FindNamed("ObjectPool_" + std::string(info.kindName)));
}

INSTANTIATE_TEST_SUITE_P(Every, Templates, testing::ValuesIn(kCatalogue),
                         [](const testing::TestParamInfo<KindInfo>& info) {
                           // Names the test after its kind. GoogleTest needs these names to be
                           // unique and made of letters, digits and underscores.
                           return std::string(info.param.kindName);
                         });

}  // namespace
}  // namespace sb
