// The Wraith, the boss of the graveyard, who comes back as the fourth king of the final stage. A sword-bearer
// that the director gives hundreds of revivals: each death raises him again whole, a label counts the
// revivals left, and only the death after the last one is his fall.
#pragma once

#include "game/enemies/attacks/attack.h"
#include "game/enemies/bosses/boss.h"

namespace sb {

class Wraith final : public Boss {
 public:
  Wraith() : Boss(StoryKing(4)) {}

  // A boss whose life ran out during a swing falls when the swing ends.
  void ResetAttack() override;
  // Events of his clips; each attack clip ends in `ResetAttack`.
  void SummonEnemy();

 private:
  void OnEnable() override;

  void KindStep() override;
  bool Fallen() const override { return ai->dead && ai->restructCount <= 0; }
  void LieFallen() override { SwitchCollidersBelow(object(), false); }
  void ChooseAttack() override;
  // "남은 부활 : " and the revivals left, or nothing once none are left.
  void ShowRevivals() const;
};

// The edge of his sword.
struct WraithAttackCol final : MeleeCol {
  WraithAttackCol() : MeleeCol(When::Entered) {}
};

}  // namespace sb
