// The kinds that lay cleaves, poison and wind. Their public methods are the events of their attack clips.
#pragma once

#include "game/enemies/kinds/attacker.h"

namespace sb {

class Cleaver : public Attacker {
 public:
  void EnemyCleave();

 protected:
  // An eager one lays its telegraph with the roll, at its front point; any other when its clip says, where it
  // stands.
  Cleaver(Kind telegraph, bool eager) : Attacker({"MagicAttack"}), telegraph_(telegraph), eager_(eager) {}

 private:
  void Attack(int roll) override;

  Kind telegraph_;
  bool eager_;
};

template <Kind telegraph, bool eager>
struct CleaverOf final : Cleaver {
  CleaverOf() : Cleaver(telegraph, eager) {}
};

using CatBolt = CleaverOf<Kind::LightningCleaveTargetArea, false>;
using Fledgling = CleaverOf<Kind::StormCleaveTargetArea, false>;
using DragonFire = CleaverOf<Kind::FireCleaveTargetArea, false>;
using FireMage = CleaverOf<Kind::FireCleaveTargetArea, true>;
using Flame = FireMage;

// One pool at its front point; the spider king scatters several around the player.
struct PoisonAttack final : Attacker {
  PoisonAttack() : Attacker({"Poison"}) {}
  void SummonPoison();
};

struct Snake final : Attacker {
  Snake() : Attacker({"MagicAttack"}) {}
  void SummonPoisonBomb();
};

// A whole number of units from the player on each axis: from `-reach` up to but not including `reach`.
Vec3 GridPointNearPlayer(int reach, float height);

class SunflowerFairy final : public Attacker {
 public:
  SunflowerFairy() : Attacker({.trigger = "Blow", .careful = true, .countsInDeath = false}) {}

 private:
  void Attack(int roll) override;
};

class Whirlwind final : public Attacker {
 public:
  Whirlwind() : Attacker({"WindSlash"}) {}

 private:
  void Attack(int roll) override;
};

struct Wind final : Attacker {
  Wind() : Attacker({"WindSlash"}) {}
};

}  // namespace sb
