// The choice at the end of an area of a story stage: three cards, each a strengthening of the enemies paired
// with a bonus for the player. One time in four the third card is the way to the keeper's soul shop instead.
#pragma once

#include <array>

#include "platform/ui/graphics.h"

namespace sb {

class RespawnEnemy;

// On the panel, which the director shows at its kill target and the keeper's shop a second after she leaves
// it, both with the run paused. A pick applies both halves, reports the choice and leads on: to the level-up
// panel, or through the teleport when the keeper is on the field or the shop was chosen.
class ResetNextStageChoice final : public Component {
 public:
  static constexpr int kCards = 3, kDebuffs = 5, kBuffs = 7;

  Ref<Object> Teleport;
  // Covers the cards from a pick until the panel closes, so that nothing else can be picked.
  Ref<Object> Protect;
  std::array<Ref<Label>, kCards> Choice_Title, Choice_Debuff, Choice_Buff;
  std::array<Ref<Image>, kCards> Choice_Debuff_Icon, Choice_buff_Icon;
  std::array<Ref<Object>, kCards> Highlight;
  // The level rows, each with a label among its children: the bonuses, then the strengthenings.
  std::array<Ref<Object>, kBuffs> Buff;
  std::array<Ref<Object>, kDebuffs> DeBuff;

  // Drawn for each card, from 1.
  std::array<int, kCards> Debuff_Index{}, Buff_Index{};
  // How often each was taken in this scene.
  int enemy_count = 0, enemy_hp = 0, enemy_damage = 0, enemy_movespeed = 0, enemy_summonspeed = 0;
  int gem_count = 0, gold_count = 0, soul_count = 0, hp_rate = 0, scroll_rate = 0, chest_rate = 0,
      chest_item_count = 0;
  // The third card is the shop's.
  bool ShopReward = false;

  // The buttons of the three cards, "ChooseReward_0" to "ChooseReward_2".
  void ChooseReward(int card);

  // Each draws the card's half and returns the term of its line; out of range, "-".
  std::string DebuffChoice(int card);
  std::string BuffChoice(int card);
  void CheckDetail();
  // From 1, as drawn; out of range, nothing.
  void ActiveDebuff(int index);
  void ActiveBuff(int index);

  // The term that tells the current value behind a card's half: nothing for the shop's.
  std::string DebuffNowTerm(int card) const;
  std::string BuffNowTerm(int card) const;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Routine GetReward(int card);
  void GoToShop();
  void TakeCard(int card);
  void DrawCard(int card);
  void ShowShopCard();
};

// The icons of the level rows, by row.
const char* BuffRowIcon(int row);
const char* DebuffRowIcon(int row);

}  // namespace sb
