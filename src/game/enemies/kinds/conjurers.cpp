/*
 * Lays area attacks on the ground, each with damage taken from the enemy at that moment. Some are
 * laid by the `Attack` overrides in the same frame as the roll, the others later by the public
 * methods, when the clip calls them.
 */
#include "game/enemies/kinds/conjurers.h"

#include "game/enemies/attacks/attack.h"
#include "game/run/lookup.h"
#include "platform/world/random.h"

namespace sb {

void Cleaver::Attack(int roll) {
  if (eager_) EnemyCleave();
  Attacker::Attack(roll);
}

void Cleaver::EnemyCleave() {
  // Only the place depends on eagerness; the direction is the enemy's own yaw in both cases.
  const Vec3 place = (eager_ ? *enemy->FrontTarget : object()).position();
  Lay(telegraph_, enemy->Damage, AtHeight(place, 0.5f), Yaw(object().yaw()));
}

Vec3 GridPointNearPlayer(int reach, float height) {
  const int x = Chance().Int(-reach, reach), z = Chance().Int(-reach, reach);
  return AtHeight(ThePlayer().position(), height) + Vec3(x, 0, z);
}

void PoisonAttack::SummonPoison() {
  constexpr float kHeight = 0.2f;
  const bool king = enemy->kind() == Kind::SpiderKing;
  // The king lays one to five pools and draws a new point for each, so two may share a spot.
  for (int pools = king ? Chance().Int(1, 6) : 1; pools > 0; --pools) {
    Lay(Kind::Poison, enemy->Damage,
        king ? GridPointNearPlayer(5, kHeight) : AtHeight(enemy->FrontTarget->position(), kHeight));
  }
}

void Snake::SummonPoisonBomb() { Lay(Kind::PoisonBomb, enemy->Damage * 0.3f, GridPointNearPlayer(4, 0)); }

void SunflowerFairy::Attack(int roll) {
  Attacker::Attack(roll);
  Lay(Kind::StormWall_TargetArea, enemy->Damage, object().position(), Yaw(object().yaw()));
}

// The draw is 1 or 2, so the two triggers are equally likely.
void Whirlwind::Attack(int) { Begin(Chance().Int(1, 3) == 2 ? Symbol("PushBack") : Symbol("WindSlash")); }

}  // namespace sb
