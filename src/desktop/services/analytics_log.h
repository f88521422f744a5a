#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sb {

// A line of JSON for each event in analytics.jsonl. A full file becomes analytics.jsonl.1, replacing the one
// before, so the two never take more than about twice the limit. Either name taken by something other than a
// regular file, such as a named pipe, is left alone and the events are dropped, with one line.
class AnalyticsLog {
 public:
  explicit AnalyticsLog(const std::filesystem::path& folder, size_t limit = 4 << 20)
      : file_(folder / "analytics.jsonl"), limit_(limit) {}
  ~AnalyticsLog() { Flush(); }

  // Touches no file; `Flush` writes all that a frame added in one go.
  void Add(const std::string& event, const std::optional<std::string>& parameters);
  void Flush();

 private:
  // Says why it could not, naming the file.
  std::string RotateIfFull() const;

  std::filesystem::path file_;
  size_t limit_;
  std::string pending_;
  bool failing_ = false;
};

}  // namespace sb
