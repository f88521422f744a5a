#include "game/progression/upgrade_items.h"

#include "game/core/database.h"

namespace sb {

void AppendUpgradeItems(AnalyticsParameters& parameters) {
  struct Item {
    int code;
    const char* name;
    AnalyticsValue level;
  };
  const Data& data = Database::data;
  const Item items[] = {
      {1001, "basemagicdamage", data.BaseMagicDamage_Level},
      {1002, "armor", data.Armor_Level},
      {1003, "evasion", data.Evasion_Level},
      {1004, "buffmaxtime", data.Buff_MaxTime_Level},
      {2001, "maxhp", data._PlayerMaxHP_Level},
      {2002, "regenerationhp", data._GenerationHP_Level},
      {2003, "movespeed", data._speedOrigin_Level},
      {2004, "criticalchance", data.CriticalChance_Level},
      {2005, "criticaldamage", data.CriticalDamage_Level},
      {3001, "magicball_damage", data.MagicBall_damage_Level},
      {3002, "magicball_count", data.MagicBall_count_Level},
      {3003, "magicball_reflect", data.MagicBall_reflectMax_Level},
      {3004, "magicball_cooltime", data.MagicBall_coolTime_Level},
      {3005, "magicball_speed", data.MagicBall_speed_Level},
  };
  for (const Item& item : items) {
    const std::string key = "upgradeitem_" + std::to_string(item.code);
    parameters.push_back({key, item.name});
    parameters.push_back({key + "_level", item.level});
  }
}

}  // namespace sb
