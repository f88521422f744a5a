#include "desktop/services/settings_file.h"

#include <nlohmann/json.hpp>

namespace sb {

constexpr std::string_view kSettingsFile = "settings.json";

SettingsFile::SettingsFile(Files& files, Log& log) : files_(files), log_(log) {
  const Files::Content content = files.Read(kSettingsFile);
  if (content.missing || (content.bytes && Load(*content.bytes))) return;
  log.Error("The settings cannot be read, so they start afresh");
  if (const std::string error = files.SetAside(kSettingsFile); !error.empty()) log.Error(error);
}

bool SettingsFile::Load(std::string_view bytes) {
  const auto json = nlohmann::json::parse(bytes, nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    if (value.is_number_float() && std::isfinite(value.get<float>())) values_[key] = value.get<float>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
  return true;
}

std::optional<Settings::Value> SettingsFile::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void SettingsFile::Set(std::string_view key, Value value) {
  changed_ |= Find(key) != value;
  values_[std::string(key)] = std::move(value);
}

void SettingsFile::Flush() {
  if (!changed_) return;
  nlohmann::json json;
  for (const auto& entry : values_)
    std::visit([&](const auto& held) { json[entry.first] = held; }, entry.second);
  const std::string bytes = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  const std::string error = files_.Write(kSettingsFile, bytes, Files::Durability::Quick);
  changed_ = !error.empty();
  // A full disk fails every flush: one line says so, until the settings are written again.
  if (changed_ && !failing_) log_.Error("Cannot write the settings : " + error);
  failing_ = changed_;
}

}  // namespace sb
