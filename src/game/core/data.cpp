#include "game/core/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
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

// Says, as "Key was X, now Y", where a loaded value was brought into its span.
using Changes = std::vector<std::string>;

template <class Number>
void Note(Changes& changes, std::string_view name, double was, Number now) {
  changes.push_back(fmt::format("{} was {}, now {}", name, was, now));
}

// The nearest value in the span, and NaN the field's default.
template <class Number>
Number Nearest(double value, Span span, Number initial) {
  if (std::isnan(value)) return initial;
  return static_cast<Number>(std::clamp(value, span.least, span.most));
}

// A number as JSON has it, or as one of the texts that stand for those that JSON lacks.
std::optional<double> Number(const Json& json) {
  if (json.is_number()) return json.get<double>();
  const std::string text = json.is_string() ? json.get<std::string>() : "";
  if (text == kNotANumber) return std::numeric_limits<double>::quiet_NaN();
  if (text == kInfinity || text == kMinusInfinity) return (text == kInfinity ? 1 : -1) * HUGE_VAL;
  return std::nullopt;
}

bool Read(const Json& json, bool& field, Span, bool, std::string_view, Changes&) {
  if (json.is_boolean()) field = json.get<bool>();
  return json.is_boolean();
}

bool Read(const Json& json, int& field, Span span, int initial, std::string_view name, Changes& changes) {
  using Limits = std::numeric_limits<int>;
  if (const double whole = json.is_number_integer() ? json.get<double>() : NAN;
      whole >= Limits::min() && whole <= Limits::max()) {
    field = static_cast<int>(json.get<int64_t>());
    return true;
  }
  const std::optional<double> number = Number(json);
  if (!number) return false;
  field = Nearest(std::round(*number), span, initial);
  if (field != *number) Note(changes, name, *number, field);
  return true;
}

// Kept exactly, as far as the type reaches; `KeepInPlay` sees to the rest.
template <std::floating_point Real>
bool Read(const Json& json, Real& field, Span, Real, std::string_view, Changes&) {
  const std::optional<double> number = Number(json);
  if (!number) return false;
  // Past the largest float by half a step, a number rounds to infinity.
  using Limits = std::numeric_limits<Real>;
  const double overflow = std::ldexp(1 - std::ldexp(0.5, -Limits::digits), Limits::max_exponent);
  const bool beyond =
      Limits::max_exponent < std::numeric_limits<double>::max_exponent && std::abs(*number) >= overflow;
  field = beyond ? std::copysign(Limits::infinity(), *number) : static_cast<Real>(*number);
  return true;
}

bool Read(const Json& json, DateTime& field, DateSpan, DateTime, std::string_view, Changes&) {
  const std::optional<DateTime> date = json.is_string() ? ParseDate(json.get<std::string>()) : std::nullopt;
  if (date) field = *date;
  return date.has_value();
}

bool Read(const Json& json, std::optional<std::string>& field, Span, const std::optional<std::string>&,
          std::string_view, Changes&) {
  if (json.is_string()) field = json.get<std::string>();
  return json.is_string() || json.is_null();
}

// Says what is wrong, if anything.
std::string ReadRecord(std::string_view bytes, Data& data, Changes& changes) {
  const Json json = Json::parse(WithinDoubles(bytes), nullptr, false);
  if (!json.is_object()) return "it is not a JSON object";
  std::string problem;
  const auto read = [&](std::string_view name, auto& field, const auto& span, const auto& initial) {
    const auto found = json.find(name);
    if (found != json.end() && !Read(*found, field, span, initial, name, changes))
      problem = std::string(name) + " has a wrong value";
  };
#define SB_READ(Type, name, initial, span) read(#name, data.name, span, Type(initial));
  SB_DATA_FIELDS(SB_READ)
#undef SB_READ
  return problem;
}

template <class Field>
void Keep(std::string_view name, Field& field, Span span, const Field& initial, Changes& changes) {
  if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
    const Field kept = Nearest(field, span, initial);
    if (kept != field) Note(changes, name, field, kept);
    field = kept;
  }
}

void Keep(std::string_view name, DateTime& field, DateSpan span, DateTime, Changes& changes) {
  const DateTime kept = std::clamp(field, span.least, span.most);
  if (kept != field)
    changes.push_back(fmt::format("{} was {}, now {}", name, FormatDate(field), FormatDate(kept)));
  field = kept;
}

// The length of the number that starts `json`, as JSON writes one.
size_t NumberLength(std::string_view json) {
  return std::min(json.find_first_not_of("0123456789+-.eE"), json.size());
}

// Whether a number is too large for a double, as against too small or fine. Read as C reads it, whatever
// the player's language.
bool BeyondDoubles(std::string_view number) {
  static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string text(number);
  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(text.c_str(), &end, plain);
  return errno == ERANGE && std::isinf(value) && end == text.c_str() + text.size();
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

std::optional<Data> Deserialize(std::string_view bytes, std::string* error,
                                std::vector<std::string>* changes) {
  Data data;
  Changes heard;
  const std::string problem = ReadRecord(bytes, data, heard);
  if (problem.empty()) {
    if (changes) changes->insert(changes->end(), heard.begin(), heard.end());
    return data;
  }
  if (error) *error = problem;
  return std::nullopt;
}

std::string WithinDoubles(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  bool inText = false, escaped = false;
  for (size_t at = 0; at < json.size();) {
    const char c = json[at];
    if (inText || c == '"' || (c != '-' && (c < '0' || c > '9'))) {
      if (inText && !escaped && c == '"') {
        inText = false;
      } else if (!inText && c == '"') {
        inText = true;
      }
      escaped = inText && !escaped && c == '\\';
      out += c;
      ++at;
      continue;
    }
    const std::string_view number = json.substr(at, NumberLength(json.substr(at)));
    if (BeyondDoubles(number)) {
      WriteDigits(
          out, number[0] == '-' ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max());
    } else {
      out += number;
    }
    at += number.size();
  }
  return out;
}

std::vector<std::string> KeepInPlay(Data& data) {
  Changes changes;
#define SB_KEEP(Type, name, initial, span) Keep(#name, data.name, span, Type(initial), changes);
  SB_DATA_FIELDS(SB_KEEP)
#undef SB_KEEP
  return changes;
}

}  // namespace sb
