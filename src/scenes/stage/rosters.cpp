/*
 * Tells which enemy kinds and which bosses belong to a stage, building a new vector from constant
 * tables at each call. Stage numbers start at 1.
 */
#include "scenes/stage/rosters.h"

#include <span>

namespace sb {
namespace {

using enum Kind;
using Kinds = std::span<const Kind>;

constexpr Kind kDesert[] = {Scorpling_Yellow, Scorpling_Red, Cacti,       Scorpling_Green,
                            ScorpionYellow,   Cactus,        ScorpionDark};
constexpr Kind kMeadow[] = {Seed,       Bee,    Fungi,     Bud,         Spore,         Sprout,
                            SunBlossom, Bumble, Toadstool, PlantChewer, SunflowerFairy};
constexpr Kind kHighlands[] = {Chick,   DogPup,       CatMeow,     Snakelet, Fledgling,
                               DogBark, CatLightning, Snake,       WolfPup,  MoleRat,
                               CatBolt, MoleRatKing,  DragonSpark, Wolf,     DragonFire};
constexpr Kind kGraveyard[] = {Bat,        Spider,      Ghost,      Fire,   Whirlwind, Egglet, Skeleton,
                               VampireBat, SpiderToxin, Spook,      Flame,  Wind,      Shade,  SkeletonGiant,
                               BatLord,    Phantom,     SpiderKing, Shadow, FireMage};

std::vector<Kind> Joined(std::initializer_list<Kinds> lists) {
  std::vector<Kind> joined;
  for (const Kinds list : lists) joined.insert(joined.end(), list.begin(), list.end());
  return joined;
}

}  // namespace

std::vector<Kind> RosterOf(int stage) {
  constexpr Kinds kOwn[] = {kDesert, kMeadow, kHighlands, kGraveyard};
  // Stages 1 to 4 have a table each, so 2 gives `kMeadow`. A number below 1 would index before the
  // array.
  if (stage <= 4) return Joined({kOwn[stage - 1]});
  // Later stages mix all four tables. The graveyard is split: its first four kinds, `Bat` to
  // `Fire`, join right after the desert, and the other fifteen come last.
  return Joined({kDesert, Kinds(kGraveyard).first(4), kMeadow, kHighlands, Kinds(kGraveyard).subspan(4)});
}

std::vector<Kind> BossesOf(int stage) {
  constexpr Kind kKings[] = {ScorpionKing, SunfloraPixie, SnakeNaga, Wraith};
  if (stage <= 4) return {kKings[stage - 1]};
  // Stage 5 has three bosses instead of one. Beyond it the list is empty, which callers must allow
  // for.
  return stage == 5 ? std::vector{DeathMage, NightMare, Death} : std::vector<Kind>();
}

}  // namespace sb
