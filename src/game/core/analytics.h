#pragma once

#include "game/sdk_bridge/parameters.h"

namespace sb {

// Sends an event to the publisher: `Report("Login", {{"eventId", "Login"}})`.
void Report(std::string_view event, const AnalyticsParameters& parameters);

// "gt_game_functionui": the player has gone to the screen of that id.
inline void ReportScreen(std::string_view id) {
  Report("gt_game_functionui", {{"id", id}, {"eventId", "gt_game_functionui"}});
}

}  // namespace sb
