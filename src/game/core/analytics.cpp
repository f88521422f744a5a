/*
 * Passes events on to the publisher's bridge, with name and parameters unchanged.
 */
#include "game/core/analytics.h"

#include "game/sdk_bridge/qv_app.h"

namespace sb {

void Report(std::string_view event, const AnalyticsParameters& parameters) {
  QVApp::Instance().AnalyticsCustom(std::string(event), parameters);
}

}  // namespace sb
