#include "desktop/services/analytics_log.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "desktop/services/disk_files.h"
#include "platform/services/services.h"

namespace sb {
namespace {

constexpr std::string_view kNotRegular = "not a regular file";

// Adds whole lines or nothing: what a full disk cut short is taken off again. Says why it failed, if it did.
std::string Append(const std::filesystem::path& path, std::string_view bytes) {
  // Opening does not wait for a reader, should the name be a pipe; with none, it fails with ENXIO.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
  if (!file) return errno == ENXIO ? std::string(kNotRegular) : std::strerror(errno);
  struct stat status {};
  if (fstat(file.number(), &status) != 0) return std::strerror(errno);
  if (!S_ISREG(status.st_mode)) return std::string(kNotRegular);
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
  std::string error = RotateIfFull();
  if (const std::string why = error.empty() ? Append(file_, pending_) : ""; !why.empty())
    error = fmt::format("{} : {}", file_.string(), why);
  if (!error.empty() && !failing_) LogError("Cannot write " + error);
  failing_ = !error.empty();
  pending_.clear();
}

// Events that cannot make room are dropped, so that the two files keep to their limit.
std::string AnalyticsLog::RotateIfFull() const {
  const std::filesystem::path older = file_.string() + ".1";
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_, error);
  if (error || size + pending_.size() <= limit_) return "";
  if (std::filesystem::exists(older, error) && !std::filesystem::is_regular_file(older, error))
    return fmt::format("{} : {}", older.string(), kNotRegular);
  std::filesystem::rename(file_, older, error);
  return error ? fmt::format("{} : {}", older.string(), error.message()) : "";
}

}  // namespace sb
