/*
 * Works out one spell hit, shows it as a normal or critical number, takes it from the enemy's hit
 * points and flashes its model.
 */
#include "game/run/spells/spell_hit.h"

#include "game/core/database.h"
#include "game/progression/buffs.h"
#include "game/run/character.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "platform/world/random.h"

namespace sb {

float HitEnemyWith(float spellDamage, EnemyAI& enemy, FactorOrder order) {
  const float buff = TheController<CTRL_Buff>().Buff_Power_Value, base = Database::data.BaseMagicDamage;
  const PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
  float damage = order == FactorOrder::BuffFirst ? spellDamage * buff * base : spellDamage * base * buff;
  // A spell damage of 10 with a buff of 1.5 and a base of 2 makes 30; a critical factor of 2 then
  // makes 60.
  if (Chance().Percent() <= vitals.Critical_Chance) {
    damage *= vitals.Critical_Damage;
    TheController<GameManager>().ActiveCriticalDamageText(enemy.object(), damage);
  } else {
    TheController<GameManager>().ActiveDamageText(enemy.object(), damage);
  }
  enemy.CurHp -= damage;
  FlashModelOf(enemy.object());
  return damage;
}

}  // namespace sb
