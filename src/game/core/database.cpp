/*
 * Defines the save record and binds each listed property to one of its fields through a member
 * pointer. Loading, clearing and resetting assign the whole record in place, so the properties
 * need no new binding afterwards.
 */
#include "game/core/database.h"

#include "game/core/save_file.h"
#include "game/run/spells/spell.h"
#include "platform/world/math.h"

namespace sb {

constinit Data Database::data;

#define SB_DEFINE(Type, name) constinit Property<Type> Database::name{data, &Data::name};
SB_PROPERTIES(SB_DEFINE)
#undef SB_DEFINE
constinit Property<double> Database::PlayerMaxHP{data, &Data::_PlayerMaxHP};

void Database::SaveData() { WriteSave(data); }

void Database::LoadData() {
  // With no save to read, the record in memory stays as it is.
  if (const std::optional<Data> saved = ReadSave()) data = *saved;
}

void Database::ClearAllData() {
  data = {};
  SaveData();
}

void Database::Reset() {
  data = {};
  launch = {};
#define SB_UNSUBSCRIBE(Type, name) name.ValueChange = {};
  SB_PROPERTIES(SB_UNSUBSCRIBE)
  SB_UNSUBSCRIBE(double, PlayerMaxHP)
#undef SB_UNSUBSCRIBE
  ResetSaveFile();
}

double Database::AverageGold() {
  double sum = data.maxhp_coin + data.generation_coin + data.movespeed_coin + data.CriticalChance_Coin +
               data.CriticalDamage_Coin;
  for (const SpellInfo& spell : kSpells) sum += data.*spell.spent;
  // Divided by 47 and not by the 16 prices summed, on purpose: the gold pick-ups are tuned to that figure.
  return RoundEven(sum / 47);
}

double Database::AverageGem() {
  // The mean of three prices in units of 10000: 20000, 30000 and 40000 add up to 90000, which
  // gives 9 and then 3.
  return RoundEven((data.BaseDamage_Gem + data.Armor_Gem + data.Evasion_Gem) / 10000 / 3);
}

}  // namespace sb
