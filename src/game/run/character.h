// Which of the three mages is on the field, and how she is animated.
#pragma once

#include <array>

#include "platform/visual/animator.h"

namespace sb {

// 0 for Rero, 1 for Dezi, 2 for Rezo; nothing if the record marks none as chosen.
std::optional<int> ChosenCharacter();
// With none chosen the models stay as they are.
void ShowChosenCharacter(const std::array<Ref<Object>, 3>& models);
// Blinks whichever model of that object or its children is shown.
void FlashModelOf(const Object& object);

class CharacterAnimation final : public Component {
 public:
  // She moved in the last physics step.
  bool _animRun = false;
  Ref<Object> Player_Basic, Player_Middle, Player_High;

  void ChangeCharacter() { ShowChosenCharacter({Player_Basic, Player_Middle, Player_High}); }
  // Derives the record's spell power, hit points and gold factor from the chosen mage and the upgrade levels.
  void ResetCharacterPower();

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace sb
