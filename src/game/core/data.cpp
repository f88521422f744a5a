#include "game/core/data.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace sb {
namespace {

using Json = nlohmann::json;

// JSON has no numbers for these, so they are kept as texts.
constexpr std::string_view kInfinity = "Infinity", kMinusInfinity = "-Infinity", kNotANumber = "NaN";

void WriteQuoted(std::string& out, std::string_view plain) { ((out += '"') += plain) += '"'; }

template <class Number>
void WriteDigits(std::string& out, Number value) {
  char digits[32];
  out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
void Write(std::string& out, int value) { WriteDigits(out, value); }
void Write(std::string& out, DateTime value) { WriteQuoted(out, FormatDate(value)); }

void Write(std::string& out, const std::optional<std::string>& value) {
  out += value ? Json(*value).dump(-1, ' ', false, Json::error_handler_t::replace) : "null";
}

void Write(std::string& out, double value) {
  if (std::isnan(value)) return WriteQuoted(out, kNotANumber);
  if (std::isinf(value)) return WriteQuoted(out, value > 0 ? kInfinity : kMinusInfinity);
  WriteDigits(out, value);
  if (value == 0 && std::signbit(value)) out += ".0";  // "-0" would be read as a whole number
}

// A float's shortest digits are read as a double first; for the rare one that would round wrongly on the
// way back, the double's digits are written.
void Write(std::string& out, float value) {
  char digits[32];
  double readBack = 0;
  std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, readBack);
  Write(out, static_cast<float>(readBack) == value ? readBack : static_cast<double>(value));
}

bool Read(const Json& json, bool& field) {
  if (json.is_boolean()) field = json.get<bool>();
  return json.is_boolean();
}

bool Read(const Json& json, int& field) {
  if (!json.is_number_integer()) return false;
  const auto value = json.get<double>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  field = static_cast<int>(value);
  return true;
}

template <std::floating_point Real>
bool Read(const Json& json, Real& field) {
  using Limits = std::numeric_limits<Real>;
  if (json.is_number()) return std::isfinite(field = static_cast<Real>(json.get<double>()));
  const std::string text = json.is_string() ? json.get<std::string>() : "";
  if (text != kInfinity && text != kMinusInfinity && text != kNotANumber) return false;
  field = text == kNotANumber ? Limits::quiet_NaN() : (text == kInfinity ? 1 : -1) * Limits::infinity();
  return true;
}

bool Read(const Json& json, DateTime& field) {
  const std::optional<DateTime> date = json.is_string() ? ParseDate(json.get<std::string>()) : std::nullopt;
  if (date) field = *date;
  return date.has_value();
}

bool Read(const Json& json, std::optional<std::string>& field) {
  if (json.is_string()) field = json.get<std::string>();
  return json.is_string() || json.is_null();
}

// Says what is wrong, if anything.
std::string ReadRecord(std::string_view bytes, Data& data) {
  const Json json = Json::parse(bytes, nullptr, false);
  if (!json.is_object()) return "it is not a JSON object";
  std::string problem;
  ForEachField(data, [&](std::string_view name, auto& field) {
    const auto found = json.find(name);
    if (found != json.end() && !Read(*found, field)) problem = std::string(name) + " has a wrong value";
  });
  return problem;
}

}  // namespace

std::string Serialize(const Data& data) {
  std::string out;
  out.reserve(12'000);
  ForEachField(data, [&](std::string_view name, const auto& field) {
    out += out.empty() ? '{' : ',';
    WriteQuoted(out, name);
    out += ':';
    Write(out, field);
  });
  out += '}';
  return out;
}

std::optional<Data> Deserialize(std::string_view bytes, std::string* error) {
  Data data;
  const std::string problem = ReadRecord(bytes, data);
  if (problem.empty()) return data;
  if (error) *error = problem;
  return std::nullopt;
}

}  // namespace sb
