// Every kind of pooled object. A kind's template bears the kind's name unless it has one of its own; a pool
// with a filling makes that many copies when its scene is created.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// clang-format off
#define SB_ENEMY_POOLS(POOL) \
  POOL(Bat) POOL(BatLord) POOL(Bee) POOL(Bloom) POOL(Bud) POOL(Bumble) POOL(Cacti, .filling = 50) \
  POOL(Cactus, .filling = 50) POOL(CatBolt) POOL(CatLightning) POOL(CatMeow) POOL(Chick) POOL(Death) \
  POOL(DeathMage) POOL(DogBark) POOL(DogPup) POOL(DragonFire) POOL(DragonSpark) POOL(Egglet) POOL(Fire) \
  POOL(FireMage) POOL(Flame) POOL(Fledgling) POOL(Fungi) POOL(Ghost) POOL(Gloom) POOL(GolemEarth) \
  POOL(GrimReaper) POOL(MoleRat) POOL(MoleRatKing) POOL(NightMare, .ownName = "Nightmare") POOL(Phantom) \
  POOL(PlantChewer) POOL(Pollen) POOL(ScorpionDark, .filling = 100) POOL(ScorpionKing) \
  POOL(ScorpionYellow, .filling = 100) POOL(Scorpling_Green, .filling = 100) \
  POOL(Scorpling_Red, .filling = 100) POOL(Scorpling_Yellow, .filling = 100) POOL(Seed) POOL(Shade) \
  POOL(Shadow) POOL(Skeleton) POOL(SkeletonGiant) POOL(SkeletonMage) POOL(Snake) POOL(SnakeNaga) \
  POOL(Snakelet) POOL(Spider) POOL(SpiderKing) POOL(SpiderToxin) POOL(Spook) POOL(Spore) POOL(Sprout) \
  POOL(SunBlossom) POOL(SunfloraPixie) POOL(SunflowerFairy) POOL(Toadstool) POOL(VampireBat) \
  POOL(Whirlwind) POOL(Wind) POOL(WindMage) POOL(Wolf) POOL(WolfPup) POOL(Wraith)

// The options in an entry become designated initialisers of KindInfo, so they must keep its field
// order: filling before ownName. An ownName is what KindNamed matches, so an object called
// FireCleave is of the kind EnemyFireCleave.
#define SB_ATTACK_POOLS(POOL) \
  POOL(BloodPoison) POOL(Bomb) POOL(BombExplosion) POOL(Bomb_TargetArea) \
  POOL(EnemyFireCleave, .ownName = "FireCleave") POOL(EnemyLightningCleave, .ownName = "LightningCleave") \
  POOL(EnemyStormCleave, .ownName = "StormCleave") \
  POOL(FireCleaveTargetArea, .ownName = "FireCleave_TargetArea") \
  POOL(LightningCleaveTargetArea, .ownName = "LightningCleave_TargetArea") POOL(Poison) POOL(PoisonBomb) \
  POOL(PoisonBreath) POOL(PoisonBreathBeam) POOL(PoisonBreathImpact) POOL(PoisonBreathStart) \
  POOL(ProjectileLeftSeed) POOL(ProjectileRightSeed) POOL(ProjectileSeed) \
  POOL(Scorpion_Area, .filling = 50) \
  POOL(Scorpion_DarkProjectile, .filling = 50, .ownName = "ProjectileDark") \
  POOL(Scorpion_YellowProjectile, .filling = 50, .ownName = "ProjectileYellow") POOL(ShadowBeam) \
  POOL(ShadowCleave) POOL(ShadowCleaveTargetArea) POOL(SnakeNaga_PoisonCleave, .ownName = "PoisonCleave") \
  POOL(SnakeNaga_PoisonCleaveTargetArea) POOL(StormCleaveTargetArea, .ownName = "StormCleave_TargetArea") \
  POOL(StormWall, .ownName = "StromWall") POOL(StormWall_TargetArea) \
  POOL(SunfloraPixie_HealAura, .ownName = "HealAura") \
  POOL(SunfloraPixie_StormBeam, .ownName = "StormBeamBlast") POOL(ThornProjectile, .filling = 50)

// No entry here has a filling, so these pools start empty and clone a copy whenever one is asked
// for and none waits.
#define SB_SPELL_POOLS(POOL) \
  POOL(ArcaneBlast) POOL(ArcaneCharge) POOL(BloodSmash) POOL(CastBloodSmash) POOL(CastEarthShield) \
  POOL(EarthShield) POOL(ReturnEarthShield) POOL(EarthSpike_Body) POOL(EarthSpike_Projectile) \
  POOL(EarthSpike_RockSpray) POOL(LightCleave) POOL(LightningPillarBlast) \
  POOL(LightningPillarBlast_CastSpell) POOL(LightningPillarBlast_TargetArea) POOL(MagicBall_Ball) \
  POOL(MagicBall_Explosion) POOL(OrbitSphere) POOL(OrbitSphereExplosion) POOL(PlayerShadowBeam) \
  POOL(PlayerStormWall)

// Twelve of these kinds start with 100 copies each, 1200 objects in a scene that has all their
// pools; DropItem starts with none.
#define SB_PICKUP_POOLS(POOL) \
  POOL(Coin_Bronze, .filling = 100) POOL(Coin_Silver, .filling = 100) POOL(Coin_Gold, .filling = 100) \
  POOL(Gem_Level1, .filling = 100) POOL(Gem_Level2, .filling = 100) POOL(Gem_Level3, .filling = 100) \
  POOL(Gem_Level4, .filling = 100) POOL(Gem_Level5, .filling = 100) POOL(EnemySoul, .filling = 100) \
  POOL(HPBottle, .filling = 100, .ownName = "HP_Bottle") POOL(MagicScroll, .filling = 100) \
  POOL(ChestA, .filling = 100) POOL(DropItem)

#define SB_EFFECT_POOLS(POOL) \
  POOL(DamageText) POOL(CriticalDamageText) POOL(RootItemText) POOL(InvinEffect) POOL(God)

// Pastes the size onto the prefix: TM_Dark yields eight kinds, from TM_DarkTiny to
// TM_DarkMegaEffect.
#define SB_MISSILE_SIZES(POOL, TM) \
  POOL(TM##Tiny) POOL(TM##TinyEffect) POOL(TM##Small) POOL(TM##SmallEffect) \
  POOL(TM##Normal) POOL(TM##NormalEffect) POOL(TM##Mega) POOL(TM##MegaEffect)
#define SB_MISSILE_POOLS(POOL) \
  SB_MISSILE_SIZES(POOL, TM_Dark) SB_MISSILE_SIZES(POOL, TM_Fire) SB_MISSILE_SIZES(POOL, TM_Light) \
  SB_MISSILE_SIZES(POOL, TM_Lightning) SB_MISSILE_SIZES(POOL, TM_Storm) SB_MISSILE_SIZES(POOL, TM_Water)

// The order here numbers the kinds. The enemies come first, so Bat is 0, and BloodPoison, the
// first attack, is 66.
#define SB_POOLS(POOL) \
  SB_ENEMY_POOLS(POOL) SB_ATTACK_POOLS(POOL) SB_SPELL_POOLS(POOL) SB_MISSILE_POOLS(POOL) \
  SB_PICKUP_POOLS(POOL) SB_EFFECT_POOLS(POOL)
// clang-format on

namespace sb {

// Keeps the name and drops the options, which matter only to the catalogue's rows.
#define SB_KIND(kind, ...) kind,
// One byte holds up to 256 kinds. The values must stay consecutive from 0, because they index both
// the catalogue and the array of pools.
enum class Kind : uint8_t { SB_POOLS(SB_KIND) };
#undef SB_KIND

struct KindInfo {
  Kind kind;
  std::string_view kindName;
  // Copies made when the pool is created; 0 leaves them to be made on demand.
  int filling = 0;
  std::string_view ownName = {};

  // This is the name that a pool gives its template, and the one by which an object is traced back
  // to its kind: HPBottle gives HP_Bottle, Bat gives Bat.
  constexpr std::string_view templateName() const { return ownName.empty() ? kindName : ownName; }
};

// Turns the kind into its own name as text and appends the options after it. An entry without
// options leaves a trailing comma, which an initialiser list allows.
#define SB_ROW(name, ...) {.kind = Kind::name, .kindName = #name, __VA_ARGS__},
// Built from the same list as Kind, so the row at position k describes the kind of value k.
inline constexpr KindInfo kCatalogue[] = {SB_POOLS(SB_ROW)};
#undef SB_ROW

inline constexpr size_t kKindCount = std::size(kCatalogue);
// Adding or removing a kind means changing this number: 66 enemies, 32 attacks, 20 spells, 48
// missiles, 13 pickups and 5 effects.
static_assert(kKindCount == 184);

// Needs no search and makes no range check; it relies on the enum and the catalogue sharing one
// order.
constexpr const KindInfo& InfoOf(Kind kind) { return kCatalogue[static_cast<size_t>(kind)]; }

// By a template's name, bare or followed by "(Clone)".
std::optional<Kind> KindNamed(std::string_view name);

}  // namespace sb
