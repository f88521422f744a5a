#pragma once

#include "platform/services/services.h"

namespace sb {

// The settings as one JSON object in the data folder. An unreadable file is set aside. A write that fails
// is tried again at each flush, and logged once until one succeeds.
class SettingsFile final : public Settings {
 public:
  SettingsFile(Files& files, Log& log);
  // NOLINTNEXTLINE(bugprone-exception-escape): a failed write is logged, not thrown.
  ~SettingsFile() override { Flush(); }

  std::optional<Value> Find(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void Flush() override;

 private:
  bool Load(std::string_view bytes);

  Files& files_;
  Log& log_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool failing_ = false;
};

}  // namespace sb
