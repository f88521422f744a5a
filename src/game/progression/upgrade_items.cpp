/*
 * Adds two parameters per upgrade to an analytics event, its name and its level, in the fixed
 * order of one table. The levels come from the saved record; given a run, the cards taken in it
 * are added on top.
 */
#include "game/progression/upgrade_items.h"

#include "game/core/database.h"
#include "game/run/game_manager.h"

namespace sb {

void AppendUpgradeItems(AnalyticsParameters& parameters, const GameManager* run) {
  struct Item {
    int code;
    const char* name;
    AnalyticsValue level;
  };
  const Data& data = Database::data;
  // Takes a pointer to one of the run's counters, so that the test for a null `run` stands in one
  // place; without a run each counter is 0.
  const auto taken = [run](int GameManager::*cards) { return run ? run->*cards : 0; };
  // The 1001 to 1004 entries have no card counter and report the saved level alone, even at the
  // end of a run.
  const Item items[] = {
      {1001, "basemagicdamage", data.BaseMagicDamage_Level},
      {1002, "armor", data.Armor_Level},
      {1003, "evasion", data.Evasion_Level},
      {1004, "buffmaxtime", data.Buff_MaxTime_Level},
      {2001, "maxhp", data._PlayerMaxHP_Level + taken(&GameManager::maxhplevel)},
      {2002, "regenerationhp", data._GenerationHP_Level + taken(&GameManager::regenerationlevel)},
      {2003, "movespeed", data._speedOrigin_Level + taken(&GameManager::movespeedlevel)},
      {2004, "criticalchance", data.CriticalChance_Level + taken(&GameManager::criticalchancelevel)},
      {2005, "criticaldamage", data.CriticalDamage_Level + taken(&GameManager::criticaldamagelevel)},
      {3001, "magicball_damage", data.MagicBall_damage_Level + taken(&GameManager::magicball_damagelevel)},
      {3002, "magicball_count", data.MagicBall_count_Level + taken(&GameManager::magicball_countlevel)},
      {3003, "magicball_reflect",
       data.MagicBall_reflectMax_Level + taken(&GameManager::magicball_reflectlevel)},
      {3004, "magicball_cooltime",
       data.MagicBall_coolTime_Level + taken(&GameManager::magicball_cooltimelevel)},
      {3005, "magicball_speed", data.MagicBall_speed_Level + taken(&GameManager::magicball_speedlevel)},
  };
  for (const Item& item : items) {
    const std::string key = "upgradeitem_" + std::to_string(item.code);
    // A saved hit point level of 3 with two cards taken gives "upgradeitem_2001" as "maxhp" and
    // "upgradeitem_2001_level" as 5.
    parameters.push_back({key, item.name});
    parameters.push_back({key + "_level", item.level});
  }
}

}  // namespace sb
