// How strong each kind is, relative to the stage's present strength.
#include "game/core/database.h"
#include "game/enemies/bosses/scorpion_king.h"
#include "game/enemies/director.h"
#include "game/pools/pool.h"
#include "platform/world/random.h"

namespace sb {
namespace {

using enum Kind;

// One row of multipliers for all the kinds that share it; a factor that a row leaves out stays at
// 1.
struct Strength {
  std::vector<Kind> kinds;
  float hp = 1, damage = 1, exp = 1;
  // Empty and 0 differ: empty keeps the count the enemy already carries, while 0, as for
  // DeathMage, overwrites it.
  std::optional<int> revivals = {};
  // Of a boss: the record's mark that it has not been met.
  bool Data::*mask = nullptr;
};

// Searches the rows in order and returns the first that lists the kind, or null for a kind in none
// of them, such as Gloom. The table is static, so the pointer stays valid.
const Strength* StrengthOf(Kind kind) {
  static const Strength kTable[] = {
      {{Scorpling_Yellow, Seed}},
      {{Scorpling_Red, Cacti, Bat, Spider, Ghost, Fire, Whirlwind, Egglet}, 1.1f},
      {{Scorpling_Green}, 1.2f},
      {{ScorpionYellow, Cactus, ScorpionDark, VampireBat, SpiderToxin, Spook, Flame, Wind, Shade}, 1.3f},
      {{BatLord, Phantom, SpiderKing, Shadow, FireMage}, 1.5f},
      {{Skeleton}, 1.1f, 1, 1, 5},
      {{SkeletonGiant}, 1.5f, 1, 1, 10},
      {{Bee}, 1.1f, 1.1f, 1.1f},
      {{Fungi}, 1.1f, 1.1f, 1.2f},
      {{Bud}, 1.2f, 1.2f, 1.3f},
      {{Spore}, 1.2f, 1.2f, 1.4f},
      {{Sprout}, 1.3f, 1.3f, 1.5f},
      {{Pollen}, 1.3f, 1.3f, 1.6f},
      {{SunBlossom}, 1.4f, 1.4f, 1.7f},
      {{Bumble}, 1.8f, 1.4f, 1.8f},
      {{Toadstool, PlantChewer}, 1.4f, 1.5f, 1.9f},
      {{SunflowerFairy}, 1.5f, 1.5f, 2},
      {{Chick, DogPup, CatMeow, Snakelet, WolfPup, MoleRat}, 1.1f, 1, 1.1f},
      {{Fledgling, DogBark, CatLightning}, 1.2f, 1, 1.2f},
      {{Snake, CatBolt, MoleRatKing, Wolf}, 1.3f, 1, 1.3f},
      {{DragonSpark}, 1.4f, 1, 1.4f},
      {{DragonFire}, 1.5f, 1, 1.5f},
      {{ScorpionKing}, 50, 1, 1, {}, &Data::Stage1_Mask},
      {{SunfloraPixie}, 80, 1, 2, {}, &Data::Stage2_Mask},
      {{SnakeNaga}, 100, 1, 2, {}, &Data::Stage3_Mask},
      {{Wraith}, 50, 1, 1, 300, &Data::Stage4_Mask},
      {{DeathMage}, 1, 1, 1, 0, &Data::Stage5_Mask},
  };
  const auto row =
      std::ranges::find_if(kTable, [&](const Strength& r) { return std::ranges::count(r.kinds, kind); });
  return row == std::end(kTable) ? nullptr : row;
}

}  // namespace

EnemyAI* RespawnEnemy::SummonEnemyType(Kind type) {
  const Strength* strength = StrengthOf(type);
  // Tested before Take, so a kind without a row leaves its pool untouched.
  if (!strength) return nullptr;
  EnemyAI& summoned = Take(type).Need<EnemyAI>();
  // DeathMage ignores the stage's hit points, damage and speed; its experience still follows
  // baseExp. The others scale: with enemy_MaxHp at 100, ScorpionKing gets 5000.
  const bool fixed = type == DeathMage;
  // Filled here: a reused enemy would otherwise keep the hit points of an earlier, weaker or wounded life.
  summoned.CurHp = summoned.MaxHp = fixed ? 300'000'000 : enemy_MaxHp * strength->hp;
  summoned.Damage = fixed ? 40 : enemy_Damage * strength->damage;
  summoned.nav->speed = fixed ? 2.9f : speed;
  summoned.exp = baseExp * strength->exp;
  summoned.restructCount = strength->revivals.value_or(summoned.restructCount);
  if (type == ScorpionKing) {
    // The king keeps two speeds of his own, so both are derived here from the stage's: 2 gives a
    // walk of 2 and a run of 3.
    Scorpion_King& king = summoned.object().Need<Scorpion_King>();
    king.walkSpeed = speed;
    king.runSpeed = speed * 1.5f;
  }
  if (type == Pollen) {
    // Drawn anew at each summon, because a recycled object returns with its last scale. One width
    // serves x and z, which keeps the two sides equal.
    const float width = static_cast<float>(Chance().Int(3, 6));
    summoned.object().localScale = {width, 1, width};
  }
  if (strength->mask) {
    // False records the boss as met, and the record is saved at once. Rows without a mark skip the
    // save.
    Database::data.*strength->mask = false;
    Database::SaveData();
  }
  return &summoned;
}

void RespawnEnemy::ReturnEnemyType(Object& obj) { ReturnToPool(obj); }

void RespawnEnemy::ReturnEnemyProjectileType(Object& obj) {
  const std::optional<Kind> kind = KindOf(obj);
  // An object whose name stands for no kind has an empty value here, equals none of the three and
  // is left alone.
  if (kind == Scorpion_DarkProjectile || kind == Scorpion_YellowProjectile || kind == ThornProjectile)
    ReturnToPool(obj);
}

}  // namespace sb
