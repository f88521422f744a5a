#pragma once

#include "game/sdk_bridge/parameters.h"

namespace sb {

// Sends an event to the publisher: `Report("Login", {{"eventId", "Login"}})`.
void Report(std::string_view event, const AnalyticsParameters& parameters);

}  // namespace sb
