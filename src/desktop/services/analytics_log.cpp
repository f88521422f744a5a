#include "desktop/services/analytics_log.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "desktop/services/disk_files.h"
#include "platform/services/services.h"

namespace sb {
namespace {

// Adds whole lines or nothing: what a full disk cut short is taken off again. Says why it failed, if it did.
std::string Append(const std::filesystem::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file) return std::strerror(errno);
  const off_t before = lseek(file.number(), 0, SEEK_END);
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      std::string why = written < 0 ? std::strerror(errno) : "the disk took nothing";
      if (before < 0 || ftruncate(file.number(), before) != 0) return why + ", and a line may be cut short";
      return why;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return "";
}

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
  const std::string error = Append(file_, pending_);
  if (!error.empty() && !failing_) LogError(fmt::format("Cannot write {} : {}", file_.string(), error));
  failing_ = !error.empty();
  pending_.clear();
}

void AnalyticsLog::RotateIfFull() const {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_, error);
  if (!error && size + pending_.size() > limit_) std::filesystem::rename(file_, file_.string() + ".1", error);
}

}  // namespace sb
