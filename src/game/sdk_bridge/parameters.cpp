/*
 * Writes analytics values as text and joins keys and values into one string.
 */
#include "game/sdk_bridge/parameters.h"

#include <charconv>

namespace sb {
namespace {

constexpr std::string_view kSeparator = "#%#";

template <class Real>
std::string ShortestDecimal(Real value) {
  // Room enough for any finite double in fixed notation, which needs under 330 characters.
  char digits[400];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed).ptr};
}

}  // namespace

// Kept apart from double: 0.1f gives "0.1", but widened first it would give "0.10000000149011612".
AnalyticsValue::AnalyticsValue(float value) : text(ShortestDecimal(value)) {}
AnalyticsValue::AnalyticsValue(double value) : text(ShortestDecimal(value)) {}

std::string ParameterString(const AnalyticsParameters& parameters) {
  std::string joined;
  for (const auto& [key, value] : parameters) {
    if (!joined.empty()) joined += kSeparator;
    joined.append(key).append(kSeparator).append(value.text);
  }
  return joined;
}

}  // namespace sb
