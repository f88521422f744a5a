#include "game/progression/upgrade_items.h"

#include "game/core/database.h"
#include "game/run/game_manager.h"

namespace sb {
namespace {

void Append(AnalyticsParameters& parameters, int code, const char* name, AnalyticsValue level) {
  const std::string key = "upgradeitem_" + std::to_string(code);
  parameters.push_back({key, name});
  parameters.push_back({key + "_level", std::move(level)});
}

}  // namespace

void AppendUpgradeItems(AnalyticsParameters& parameters, const GameManager* run) {
  struct GemItem {
    int code;
    const char* name;
    AnalyticsValue level;
  };
  // The cards of a run raise these.
  struct GoldItem {
    int code;
    const char* name;
    int level;
    int GameManager::*cards;
  };
  const Data& data = Database::data;
  const GemItem gemItems[] = {
      {1001, "basemagicdamage", data.BaseMagicDamage_Level},
      {1002, "armor", data.Armor_Level},
      {1003, "evasion", data.Evasion_Level},
      {1004, "buffmaxtime", data.Buff_MaxTime_Level},
  };
  const GoldItem goldItems[] = {
      {2001, "maxhp", data._PlayerMaxHP_Level, &GameManager::maxhplevel},
      {2002, "regenerationhp", data._GenerationHP_Level, &GameManager::regenerationlevel},
      {2003, "movespeed", data._speedOrigin_Level, &GameManager::movespeedlevel},
      {2004, "criticalchance", data.CriticalChance_Level, &GameManager::criticalchancelevel},
      {2005, "criticaldamage", data.CriticalDamage_Level, &GameManager::criticaldamagelevel},
      {3001, "magicball_damage", data.MagicBall_damage_Level, &GameManager::magicball_damagelevel},
      {3002, "magicball_count", data.MagicBall_count_Level, &GameManager::magicball_countlevel},
      {3003, "magicball_reflect", data.MagicBall_reflectMax_Level, &GameManager::magicball_reflectlevel},
      {3004, "magicball_cooltime", data.MagicBall_coolTime_Level, &GameManager::magicball_cooltimelevel},
      {3005, "magicball_speed", data.MagicBall_speed_Level, &GameManager::magicball_speedlevel},
  };
  for (const GemItem& item : gemItems) Append(parameters, item.code, item.name, item.level);
  for (const GoldItem& item : goldItems) {
    Append(parameters, item.code, item.name, item.level + (run ? run->*item.cards : 0));
  }
}

}  // namespace sb
