// The demon king's three forms in the final stage: `DeathMage`, `NightMare` and `Death`. They share one pool
// of hit points, which the director carries from one appearance to the next. Each form withdraws alive when
// the pool falls to its step's mark, once the king of the step before has fallen; `Death` instead turns to
// fight to the end at the last mark, and his fall clears the stage.
#pragma once

#include <span>

#include "game/enemies/attacks/attack.h"
#include "game/enemies/bosses/boss.h"
#include "game/enemies/final_sequence.h"

namespace sb {

// The demon king's hit points at which the odd steps 1, 3, 5, 7 and 9 end.
inline constexpr double kFinalMarks[] = {280'000'000, 230'000'000, 170'000'000, 100'000'000, 30'000'000};
constexpr double MarkOfStep(int oddStep) { return kFinalMarks[(oddStep - 1) / 2]; }

class FinalForm : public Boss {
 public:
  // Where its poison pool is laid.
  Ref<Object> poisonTarget;

  // Events of its clips.
  void ShadowCleave();
  void SummonEnemy();
  void PoisonAttack();

  // What a roll does: start an attack, start a summon if there is room, nothing, or re-arm at once.
  enum class Act { Start, Summon, Nothing, Rearm };
  struct Move {
    int upToRoll;
    Act act;
    Symbol trigger = {};
  };

 protected:
  // Re-arms after `firstDelay` up to but not including `lastDelay` seconds; rolls from `firstRoll` up to the
  // last move's roll.
  FinalForm(int ownStage, int lastDelay, int firstRoll, std::span<const Move> moves)
      : Boss({.ownStage = ownStage,
              .armed = true,
              .firstDelay = 3,
              .lastDelay = lastDelay,
              .timesOut = true,
              .fetched = true}),
        firstRoll_(firstRoll),
        moves_(moves) {}

  void KindStep() override;
  bool Fallen() const override { return ai->dead && ai->restructCount <= 0; }
  // Tries to end a step; returns whether the form has left the field.
  virtual bool Withdraw() = 0;
  // Leaves the field alive, with what it has left for the next form.
  void LeaveField(int step);

 private:
  void ChooseAttack() override;

  int firstRoll_;
  std::span<const Move> moves_;
};

class DeathMage final : public FinalForm {
 public:
  DeathMage();

  // The bomb in his hand.
  Ref<Object> BombObj;
  // He has ended the first and the third step.
  bool Step1 = false, Step4 = false;

  // Events of his clips.
  void ActiveTrueBomb();
  void SummonBomb();
  void SummonBomb_TargetArea();

 private:
  void OnEnable() override;
  bool Withdraw() override;
};

class NightMare final : public FinalForm {
 public:
  NightMare();

  // It has ended the fifth and the seventh step.
  bool Step6 = false, Step8 = false;

 private:
  bool Withdraw() override;
};

class Death final : public FinalForm {
 public:
  Death();

  // He has turned to fight to the end.
  bool Step10 = false;

 private:
  bool Withdraw() override;
};

// On the Nightmare's weapon, which its spin swings through her.
struct NightMareAttackCol final : MeleeCol {
  NightMareAttackCol() : MeleeCol(When::Entered) {}
};

}  // namespace sb
