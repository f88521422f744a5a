/*
 * Reads the interstitial policy from JSON and writes it back under the same four keys. Reading
 * starts from the defaults and overwrites only the fields whose keys are present.
 */
#include "game/ads/interstitial_policy.h"

#include <nlohmann/json.hpp>

#include "game/core/data.h"

namespace sb {

// Far beyond any sitting, and near enough for a date to hold.
constexpr double kLargestNumber = 1e9;

std::optional<Interstitial_Data> ParsePolicy(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value that contains no key, so `found`
  // stays 0 and the result is empty.
  const auto answer = nlohmann::json::parse(WithinDoubles(json), nullptr, false);
  Interstitial_Data policy;
  int found = 0, wrong = 0;
  const auto read = [&]<class T>(const char* key, T& field) {
    if (!answer.contains(key)) return;
    const nlohmann::json& value = answer[key];
    ++found;
    if constexpr (std::is_same_v<T, bool>) {
      if (value.is_boolean()) return void(field = value);
    } else if (std::is_integral_v<T> ? value.is_number_integer() : value.is_number()) {
      // Clamped as a double before the cast, so 5e12 becomes 1e9, which still fits an int.
      return void(field = static_cast<T>(std::clamp(value.get<double>(), -kLargestNumber, kLargestNumber)));
    }
    ++wrong;
  };
  read("Interstitial_Place", policy.Interstitial_Place);
  read("Interstitial_AfterOpenTime", policy.Interstitial_AfterOpenTime);
  read("Interstitial_CoolDownTime", policy.Interstitial_CoolDownTime);
  read("Interstitial_ON", policy.Interstitial_ON);
  // {"Interstitial_ON": false} gives the defaults with interstitials off; {"Interstitial_ON": 0}
  // is wrongly typed and gives nothing.
  return found > 0 && wrong == 0 ? std::optional(policy) : std::nullopt;
}

std::string Serialize(const Interstitial_Data& policy) {
  return nlohmann::ordered_json{{"Interstitial_Place", policy.Interstitial_Place},
                                {"Interstitial_AfterOpenTime", policy.Interstitial_AfterOpenTime},
                                {"Interstitial_CoolDownTime", policy.Interstitial_CoolDownTime},
                                {"Interstitial_ON", policy.Interstitial_ON}}
      .dump();
}

}  // namespace sb
