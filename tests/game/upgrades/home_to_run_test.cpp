/*
 * Buys upgrades on the home scene, starts the game again from its save and compares the spell and
 * vitals in Stage1 with what was bought.
 */
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "game/run/spells/magic_ball.h"
#include "game/upgrades/upgrade_test.h"

namespace sb {
namespace {

// What she buys at home reaches the next run through the save file alone.
TEST_F(UpgradeTest, WhatIsBoughtAtHomeIsWhatTheNextRunUsesAfterARestart) {
  Open(Collector(100'000, 1), "MagicBall");
  Tap("MagicBall_Damage_Button::MagicBallDamageButton");
  Tap("MagicBall_Add_Button::MagicBallAddButton");
  Tap("HPUpgrade");
  Tap("MaxHP_Button::MaxHP");
  Tap("CriticalChance_Button::CriticalChance");
  Tap("GemUpgrade");
  Tap("BaseDamage_Button::IncreaseBaseDamage");

  Launch();
  // Four amounts are subtracted for five purchases, because the base damage step on the gem tab
  // takes no gold.
  EXPECT_EQ(Database::data.Coin, 100'000 - 2500 - 2000 - 1000 - 3000);
  Scene("Stage1");
  const auto& ball = ThePlayer<Cast_MagicBall>();
  EXPECT_EQ(ball.damage, 3 * 0.8f);
  EXPECT_EQ(ball.MaxballCount, 2);
  const auto& vitals = ThePlayer<PlayerCtrl>();
  // The tail is float rounding: 1.2f widens to 1.2000000477, and 20 times that is 24.00000095.
  EXPECT_EQ(vitals.PlayerMaxHP, 24.000000953674316);
  EXPECT_EQ(vitals.Critical_Chance, 1);
  EXPECT_EQ(Database::data.BaseMagicDamage, 1.2f);
}

}  // namespace
}  // namespace sb
