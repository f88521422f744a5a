#include "desktop/services/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/data.h"

namespace sb {

constexpr std::string_view kSettingsFile = "settings.json";

SettingsFile::SettingsFile(Files& files, Log& log, Languages languages)
    : files_(files), log_(log), languages_(std::move(languages)) {
  const Files::Content content = files.Read(kSettingsFile);
  if (content.missing) return;
  if (content.unreachable) {
    // Such as a named pipe: what it holds was never seen, so it is neither set aside nor written over.
    log.Error(
        fmt::format("The settings cannot be read, so they start afresh for now ({}; it is left as it is)",
                    content.error));
    untouchable_ = true;
    return;
  }
  if (content.bytes && Load(*content.bytes)) {
    Flush();  // what was mended is kept mended, so that its line is not said again at the next start
    return;
  }
  const std::string why =
      content.bytes ? fmt::format("{}: it is not a JSON object", kSettingsFile) : content.error;
  const Files::Moved moved = files.SetAside(kSettingsFile);
  log.Error(fmt::format("The settings cannot be read, so they start afresh ({}; {})", why,
                        moved.error.empty() ? "set aside as " + moved.to : "left as it is: " + moved.error));
}

namespace {

using Json = nlohmann::json;

// The keys that the game reads, and what each may hold; any other key, such as a bought product's, may hold
// a whole number, a number or a text.
enum class Kind { Level, Switch, Language, Any };
constexpr std::pair<std::string_view, Kind> kKeys[] = {
    {"BGsound_volume", Kind::Level}, {"EffectSound_Volume", Kind::Level}, {"BGM_Mute", Kind::Switch},
    {"Effect_Mute", Kind::Switch},   {"[AdsDisable]", Kind::Switch},      {"Language", Kind::Language}};
constexpr double kQuietest = -80, kLoudest = 0;  // decibels

Kind KindOf(std::string_view key) {
  for (const auto& [known, kind] : kKeys)
    if (known == key) return kind;
  return Kind::Any;
}

std::string Quoted(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<int> Whole(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const double number = value.get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value.get<int64_t>());
}

// The value as the game may use it, or else nothing and what is wrong with it.
std::optional<Settings::Value> Check(Kind kind, const Json& value, const SettingsFile::Languages& languages,
                                     std::string& problem) {
  const std::optional<int> whole = Whole(value);
  switch (kind) {
    case Kind::Level:
      if (value.is_number()) return static_cast<float>(std::clamp(value.get<double>(), kQuietest, kLoudest));
      problem = "must be a number of decibels";
      break;
    case Kind::Switch:
      if (whole && (*whole == 0 || *whole == 1)) return *whole;
      problem = "must be 0 or 1";
      break;
    case Kind::Language:
      if (value.is_string() && languages.contains(value.get<std::string>())) return value.get<std::string>();
      problem = "must be the name of one of the game's languages, not " + Quoted(value);
      break;
    case Kind::Any:
      if (whole) return *whole;
      if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
        return value.get<float>();
      if (value.is_string()) return value.get<std::string>();
      problem = "must be a whole number, a number or a text";
  }
  return std::nullopt;
}

}  // namespace

bool SettingsFile::Load(std::string_view bytes) {
  // A number beyond the doubles is read as the largest of its sign, which the checks below then bring in.
  const Json json = Json::parse(WithinDoubles(bytes), nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    const std::string quoted = Quoted(key);
    std::string problem;
    std::optional<Value> checked = Check(KindOf(key), value, languages_, problem);
    if (!checked) {
      log_.Error(fmt::format("{}: {} {}, so it is left out", kSettingsFile, quoted, problem));
      changed_ = true;  // the next flush writes the file without it
      continue;
    }
    if (const float* level = std::get_if<float>(&*checked);
        level && KindOf(key) == Kind::Level && *level != value) {
      log_.Error(fmt::format("{}: {} was {}, now {}", kSettingsFile, quoted, value.dump(), *level));
      changed_ = true;
    }
    values_[key] = std::move(*checked);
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
  if (!changed_ || untouchable_) return;
  auto json = nlohmann::json::object();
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
