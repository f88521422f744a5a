/*
 * Reads the chosen mage from the record and applies her to the models, the derived stats and the
 * animator. CharacterAnimation shows the model and recomputes the stats at creation, then picks
 * between running and dashing each frame.
 */
#include "game/run/character.h"

#include "game/core/database.h"
#include "game/run/mages.h"
#include "game/run/movement.h"
#include "platform/visual/model.h"

namespace sb {

std::optional<int> ChosenCharacter() {
  const Data& data = Database::data;
  if (data.Character0_Choice) return 0;
  if (data.Character1_Choice) return 1;
  if (data.Character2_Choice) return 2;
  return std::nullopt;
}

void ShowChosenCharacter(const std::array<Ref<Object>, 3>& models) {
  const std::optional<int> chosen = ChosenCharacter();
  // The test of `chosen` in the loop condition keeps all models untouched when there is no choice.
  for (int index = 0; chosen && index < std::ssize(models); ++index)
    models[index]->SetActive(index == chosen);
}

void FlashModelOf(const Object& object) {
  // The search ends at the first model on each branch; hidden children are skipped with all that
  // is below them.
  if (Model* model = object.Get<Model>()) return model->Flash();
  for (const Object* child : object.children()) {
    if (child->active()) FlashModelOf(*child);
  }
}

void CharacterAnimation::OnCreate() {
  ChangeCharacter();
  ResetCharacterPower();
}

void CharacterAnimation::ResetCharacterPower() {
  constexpr float kPerLevel = 1.2f;
  if (const std::optional<int> chosen = ChosenCharacter()) {
    const Mage& mage = kMages[*chosen];
    Data& data = Database::data;
    data.BaseMagicDamage = mage.damage;
    // Starts again from the mage's own value, so repeated calls do not compound. Level 1 adds
    // nothing, and level 3 multiplies by 1.2 twice, which is 1.44 times the base.
    for (int level = 1; level < data.BaseMagicDamage_Level; ++level) data.BaseMagicDamage *= kPerLevel;
    data._PlayerMaxHP = mage.maxHp;
    for (int level = 1; level < data._PlayerMaxHP_Level; ++level) data._PlayerMaxHP *= kPerLevel;
    data.Character_GetGold = mage.goldFactor;
  }
  Database::SaveData();
}

// The unused flag is cleared, or she would run on the spot after crossing the top speed in mid-stride.
void CharacterAnimation::OnUpdate() {
  const DirectionalMove& move = object().Need<DirectionalMove>();
  if (!move.enabled()) return;
  const bool dashes = move.speedOrigin >= DirectionalMove::kTopSpeed;
  Animator& anim = object().Need<Animator>();
  anim.SetBool("Dash", _animRun && dashes);
  anim.SetBool("Run", _animRun && !dashes);
}

}  // namespace sb
