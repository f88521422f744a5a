#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sb {

// Whether, where and how often interstitials may show, as the publisher's cloud configuration says.
struct Interstitial_Data {
  int Interstitial_Place = 1;
  double Interstitial_AfterOpenTime = 240;
  double Interstitial_CoolDownTime = 120;
  bool Interstitial_ON = true;

  bool placedAtLevelUp() const { return Interstitial_Place == 1 || Interstitial_Place == 3; }
  bool placedAtAdsBreak() const { return Interstitial_Place == 2 || Interstitial_Place == 3; }
  bool operator==(const Interstitial_Data&) const = default;
};

// A missing key keeps its default. Anything but an object with at least one of the keys, all well typed, is
// no policy.
std::optional<Interstitial_Data> ParsePolicy(std::string_view json);
std::string Serialize(const Interstitial_Data& policy);

}  // namespace sb
