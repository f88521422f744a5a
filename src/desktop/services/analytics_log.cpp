#include "desktop/services/analytics_log.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/services.h"

namespace sb {
namespace {

std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void AnalyticsLog::Add(const std::string& event, const std::optional<std::string>& parameters) {
  pending_ += fmt::format("{{\"event\": {}, \"parameters\": {}}}\n", Quoted(event),
                          parameters ? Quoted(*parameters) : "null");
}

void AnalyticsLog::Flush() {
  if (pending_.empty()) return;
  RotateIfFull();
  const bool written = (std::ofstream(file_, std::ios::app) << pending_).flush().good();
  if (!written && !failing_) LogError("Cannot write " + file_.string());
  failing_ = !written;
  pending_.clear();
}

void AnalyticsLog::RotateIfFull() const {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_, error);
  if (!error && size + pending_.size() > limit_) std::filesystem::rename(file_, file_.string() + ".1", error);
}

}  // namespace sb
