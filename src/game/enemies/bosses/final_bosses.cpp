/*
 * Runs the attack rolls and the step ends of the three final forms. Each frame `KindStep` first
 * lets the form try to end a step, by checking its table of ends against its hit points and the
 * director's record of fallen kings. `DeathMage` and `NightMare` then hand their remaining hit
 * points to the director and go back to the pool, while `Death` stays on the field. Attacks are
 * rolled against a table of moves, and the clip events lay the attacks and mostly re-arm the
 * choice.
 */
#include "game/enemies/bosses/final_bosses.h"

#include "game/enemies/attacks/hazards.h"
#include "game/enemies/attacks/shots.h"
#include "game/enemies/attacks/telegraphs.h"
#include "game/enemies/director.h"
#include "game/run/lookup.h"
#include "platform/world/random.h"

namespace sb {
namespace {

using Act = FinalForm::Act;
using Move = FinalForm::Move;

// `upToRoll` is the last roll of each move, so the entries must rise. Here 2 starts the cleave, 3
// to 7 summon and 8 to 10 re-arm.
constexpr Move kDeathMageMoves[] = {{2, Act::Start, "ShadowCleave"}, {7, Act::Summon}, {10, Act::Rearm}};
constexpr Move kNightMareMoves[] = {
    {1, Act::Start, "SpinAttack"}, {2, Act::Start, "ShadowCleave"}, {7, Act::Summon}, {10, Act::Rearm}};
constexpr Move kDeathMoves[] = {
    {1, Act::Start, "BloodPoison"}, {2, Act::Nothing}, {4, Act::Summon}, {5, Act::Rearm}};

// One step that a form can end: at its mark, once the king before it has fallen, and only once.
template <class Form>
struct StepEnd {
  int step;
  // Null when the step waits for no king.
  bool FinalSequence::*kingFallen;
  bool Form::*ended;
};

constexpr StepEnd<DeathMage> kDeathMageEnds[] = {{1, nullptr, &DeathMage::Step1},
                                                 {3, &FinalSequence::ScorDie, &DeathMage::Step4}};
constexpr StepEnd<NightMare> kNightMareEnds[] = {{5, &FinalSequence::PixieDie, &NightMare::Step6},
                                                 {7, &FinalSequence::NagaDie, &NightMare::Step8}};
constexpr StepEnd<Death> kDeathEnd = {9, &FinalSequence::WraithDie, &Death::Step10};

// The first of the form's steps that its hit points and the fallen kings allow, not yet ended by it.
template <class Form>
const StepEnd<Form>* DueEnd(Form& form, const EnemyAI& ai, const FinalSequence& steps,
                            std::span<const StepEnd<Form>> ends) {
  // Table order decides when several ends are due. At 220,000,000 hit points a `DeathMage` with
  // neither flag set ends step 1; with `Step1` set it ends step 3, but only if `ScorDie` is set.
  for (const StepEnd<Form>& end : ends) {
    if (ai.CurHp <= MarkOfStep(end.step) && (!end.kingFallen || steps.*end.kingFallen) && !(form.*end.ended))
      return &end;
  }
  return nullptr;
}

template <class Form>
bool EndDueStep(Form& form, const EnemyAI& ai, FinalSequence& steps, std::span<const StepEnd<Form>> ends,
                auto leave) {
  const StepEnd<Form>* end = DueEnd(form, ai, steps, ends);
  if (!end) return false;
  // Set before `leave` runs, so the same step cannot fall due again for this form.
  form.*end->ended = true;
  leave(end->step);
  return true;
}

}  // namespace

// However hard she hits, a form that still has a step to end does not fall: it withdraws, or waits for the
// king it needs, with its last hit point.
void FinalForm::KindStep() {
  // A form that has left is already in the pool, and its hit points have been handed over, so
  // nothing more may touch them here.
  if (Withdraw()) return;
  if (!ai->boss && ai->CurHp <= 0) ai->CurHp = 1;
}

void FinalForm::LeaveField(int step) {
  director->EndStep(step);
  director->SummonDeathMage = false;
  // The next form goes on from this value, so it is saved before the form is pooled.
  director->LastBossHP = ai->CurHp;
  ReturnToPool(object());
}

void FinalForm::ChooseAttack() {
  // The upper bound of `Int` is exclusive, hence the + 1: a last `upToRoll` of 10 can itself be
  // rolled.
  randAttack = Chance().Int(firstRoll_, moves_.back().upToRoll + 1);
  // Takes the first move whose `upToRoll` is not below the roll: for `NightMare` a 5 passes 1 and
  // 2 and lands on 7, the summon.
  const auto move = std::ranges::find_if(moves_, [&](const Move& m) { return randAttack <= m.upToRoll; });
  if (move == moves_.end()) return;
  switch (move->act) {
    case Act::Start: return StartAttack(move->trigger);
    case Act::Summon:
      if (RoomToSummon()) StartAttack("SummonEnemy");
      return;
    // `attack` stays set, as it does for a summon without room, so the next choice waits for the
    // 20 s time-out.
    case Act::Nothing: return;
    case Act::Rearm: return ResetAttack();
  }
}

void FinalForm::ShadowCleave() {
  ai->navMesh_Curtime = 0;
  Lay(Kind::ShadowCleaveTargetArea, ai->Damage, AtHeight(object().position(), 1), Yaw(object().yaw()));
  ResetAttack();
}

void FinalForm::SummonEnemy() {
  if (!ai->dead) director->SummonEnemy();
  ResetAttack();
}

// Does not re-arm, unlike the two events above; that is left to another `ResetAttack` or the
// time-out.
void FinalForm::PoisonAttack() {
  Lay(Kind::BloodPoison, ai->Damage, AtHeight((poisonTarget ? *poisonTarget : object()).position(), 0.5f));
}

DeathMage::DeathMage() : FinalForm(0, 11, 2, kDeathMageMoves) {}

void DeathMage::OnEnable() {
  Boss::OnEnable();
  if (BombObj) BombObj->SetActive(false);
}

bool DeathMage::Withdraw() {
  // `DeathMage` is spelled out because a `std::span` parameter cannot be deduced from an array.
  return EndDueStep<DeathMage>(*this, *ai, *director, kDeathMageEnds, [this](int step) { LeaveField(step); });
}

void DeathMage::ActiveTrueBomb() {
  if (BombObj) BombObj->SetActive(true);
}

void DeathMage::SummonBomb() {
  const Object& hand = BombObj ? *BombObj : object();
  if (BombObj) BombObj->SetActive(false);
  Bomb& bomb = Lay<Bomb>(Kind::Bomb, ai->Damage, AtHeight(hand.position(), 0.5f), object().rotation());
  // The bomb has no launch method of its own; without this flag it would hang where it was laid.
  bomb.launched = true;
}

void DeathMage::SummonBomb_TargetArea() {
  Lay(Kind::Bomb_TargetArea, ai->Damage, AtHeight(object().position(), 0.2f), object().rotation());
}

NightMare::NightMare() : FinalForm(0, 7, 1, kNightMareMoves) {}

bool NightMare::Withdraw() {
  return EndDueStep<NightMare>(*this, *ai, *director, kNightMareEnds, [this](int step) { LeaveField(step); });
}

Death::Death() : FinalForm(kFinalStage, 7, 1, kDeathMoves) {}

// He stays: from here his fall is the stage's end.
bool Death::Withdraw() {
  // The single end is wrapped as a span of one. The result is dropped and false returned, so
  // `KindStep` still goes on to its check of `ai->boss`.
  EndDueStep<Death>(*this, *ai, *director, std::span(&kDeathEnd, 1), [this](int step) {
    director->EndStep(step);
    ai->MarkBoss(true);
  });
  return false;
}

}  // namespace sb
