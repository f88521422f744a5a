// The parameters of an analytics event, which keep the order they are written in.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/date.h"

namespace sb {

// A value in the text form that the publisher receives: "True", "0.5", "12000", "00:01:30".
struct AnalyticsValue {
  AnalyticsValue() = default;
  AnalyticsValue(const char* value) : text(value) {}
  AnalyticsValue(std::string_view value) : text(value) {}
  AnalyticsValue(std::string value) : text(std::move(value)) {}
  AnalyticsValue(bool value) : text(value ? "True" : "False") {}
  AnalyticsValue(std::integral auto value) : text(std::to_string(value)) {}
  AnalyticsValue(float value);
  AnalyticsValue(double value);
  AnalyticsValue(TimeSpan value) : text(FormatSpan(value)) {}

  std::string text;
};

struct AnalyticsParameter {
  std::string key;
  AnalyticsValue value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// "key#%#value#%#key#%#value"
std::string ParameterString(const AnalyticsParameters& parameters);

}  // namespace sb
