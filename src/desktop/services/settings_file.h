#pragma once

#include <set>

#include "platform/services/services.h"

namespace sb {

// The settings as one JSON object in the data folder. A file that is no JSON object is set aside; one that
// cannot be read at all is left as it is, and the defaults serve until the game quits. A write that fails is
// tried again at each flush, and logged once until one succeeds.
class SettingsFile final : public Settings {
 public:
  // The names that "Language" may hold.
  using Languages = std::set<std::string, std::less<>>;

  SettingsFile(Files& files, Log& log, Languages languages);
  // NOLINTNEXTLINE(bugprone-exception-escape): a failed write is logged, not thrown.
  ~SettingsFile() override { Flush(); }

  std::optional<Value> Find(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void Flush() override;

 private:
  bool Load(std::string_view bytes);

  Files& files_;
  Log& log_;
  Languages languages_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool failing_ = false;
  bool untouchable_ = false;  // never written, for it was there and could not be read
};

}  // namespace sb
