/*
 * Keeps the revival label in step with `restructCount` and starts a rolled attack when the frame
 * asks for one. The label is shown on arrival and hidden once no revivals are left.
 */
#include "game/enemies/bosses/wraith.h"

#include "game/enemies/director.h"
#include "game/run/lookup.h"
#include "platform/services/services.h"
#include "platform/ui/graphics.h"
#include "platform/world/random.h"

namespace sb {
namespace {

// What each roll from 1 to 5 starts; the summon waits for room.
constexpr Symbol kMoves[] = {"StabAttack", "SlashAttack", "SpinAttack", "SummonEnemy", "SummonEnemy"};

}  // namespace

// The label comes with him.
void Wraith::OnEnable() {
  Boss::OnEnable();
  Object* label = director->RevivalCount;
  if (!label || label->activeSelf()) return;
  label->SetActive(true);
  ShowRevivals();
}

void Wraith::KindStep() {
  Object* label = director->RevivalCount;
  if (!label) return;
  // Once hidden, the label is not shown again from here; only `OnEnable` does that.
  if (ai->restructCount <= 0) {
    if (label->activeSelf()) label->SetActive(false);
  } else if (label->activeSelf()) {
    ShowRevivals();
  }
}

// Uses the label unchecked, so callers must first make sure that it exists.
void Wraith::ShowRevivals() const {
  director->RevivalCount->GetInChildren<Label>()->SetText(Translate("남은 부활 : ") +
                                                          std::to_string(ai->restructCount));
}

void Wraith::ChooseAttack() {
  // Gives 1 to 5, exactly the table's length; two of the five are the summon.
  randAttack = Chance().Int(1, 6);
  const Symbol move = kMoves[randAttack - 1];
  if (move == "SummonEnemy" && !RoomToSummon()) return;
  StartAttack(move);
}

void Wraith::ResetAttack() {
  Boss::ResetAttack();
  // An attack that ends with no hit points left leads into the death clip.
  if (ai->CurHp <= 0) anim->SetTrigger("Die");
}

void Wraith::SummonEnemy() {
  if (!ai->dead) director->SummonEnemy();
  ResetAttack();
}

}  // namespace sb
