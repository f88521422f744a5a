// Gold, souls and the five colours of gems: where each is kept, and how its changes are told to the
// publisher.
#pragma once

#include "game/core/analytics.h"

namespace sb {

struct Data;
template <class T>
class Property;

// "gt_currency_get" and "gt_currency_cost". `method` names the place of the change.
void ReportCurrencyGet(std::string_view type, const AnalyticsValue& change, const AnalyticsValue& left,
                       std::string_view method);
void ReportCurrencyCost(std::string_view type, const AnalyticsValue& change, const AnalyticsValue& left,
                        std::string_view method);

struct Currency {
  std::string_view type;  // as the publisher knows it
  Property<double>& balance;
  const char* icon;

  // Each changes the balance and reports it. Neither saves, and `Spend` leaves the test of the balance to its
  // caller.
  void Grant(double amount, std::string_view method) const;
  void Spend(double amount, std::string_view method) const;
};

extern const Currency kCoins, kSouls;

struct GemColour : Currency {
  static constexpr int kCount = 5;

  int number;  // from 1
  int Data::*freeSpins;
  const char* titleTerm;
  const char* shortageTerm;
};

// From 1 to 5: blue, green, yellow, red, purple.
const GemColour& Gems(int number);
// Purple from the fifth stage on; null below the first.
const GemColour* GemsOfStage(int stage);
// The colour in use, which is that of the furthest stage reached.
const GemColour* StageGems();

}  // namespace sb
