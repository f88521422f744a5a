// What the objects that enemies hurt with have in common.
#pragma once

#include "game/pools/pool.h"
#include "game/run/player_hit.h"

namespace sb {

class EnemyAttack : public Component {
 public:
  // Of one hit, before armour. Whoever lays the attack writes it.
  double Damage = 0;
};

// Takes an attack, or the mark that announces it, from its pool and sets it down.
template <class T = EnemyAttack>
T& Lay(Kind kind, double damage, Vec3 position, Quat rotation = kNoTurn, Vec3 scale = Vec3(1)) {
  T& attack = Take<T>(kind, position);
  attack.object().localRotation = rotation;
  attack.object().localScale = scale;
  attack.Damage = damage;
  return attack;
}

// From the next-stage choice until the level-up panel, when hazards clear away.
bool ChangingArea();

// A trigger on an enemy's body or weapon, which hurts with that enemy's damage.
class MeleeCol : public Component {
 public:
  enum class When { Entered, Inside };

 protected:
  explicit MeleeCol(When when, HitForm form = {}) : when_(when), form_(form) {}

 private:
  void OnContactBegin(Object& other) override;
  void OnContactStay(Object& other) override;
  void Strike(Object& other);

  When when_;
  HitForm form_;
};

struct AttackCol final : MeleeCol {
  AttackCol() : MeleeCol(When::Entered, {.showsRawDamage = true}) {}
};

struct Weapon final : MeleeCol {
  Weapon()
      : MeleeCol(When::Entered,
                 {.evadable = false, .armored = false, .grantsInvin = false, .showsRawDamage = true}) {}
};

struct Whirlwind_col final : MeleeCol {
  Whirlwind_col() : MeleeCol(When::Inside) {}
};

struct Pollen_AttackCol final : MeleeCol {
  Pollen_AttackCol() : MeleeCol(When::Inside) {}
};

// Halts the enemies that walk into it for a moment.
class Inside_Col final : public Component {
  void OnContactBegin(Object& other) override;
};

}  // namespace sb
