/*
 * Defines the currencies as fixed records that refer to balances in Database, and sends their
 * changes to analytics. Grant and Spend change the balance first and then report, so the amount
 * left is the one after the change. The gem lookups return entries of one static table, so their
 * results stay valid for the whole run.
 */
#include "game/shop/currencies.h"

#include <algorithm>

#include "game/core/database.h"

namespace sb {
namespace {

// Rows must stay in order of their number, because Gems takes row number - 1.
constexpr GemColour kGemColours[] = {
    {{"level1_gem", Database::Level1_Gem, "gem_1"},
     1,
     &Data::FreeSpin_Level1,
     "파란색 보석",
     "파란색 보석이 부족합니다."},
    {{"level2_gem", Database::Level2_Gem, "gem_2"},
     2,
     &Data::FreeSpin_Level2,
     "녹색 보석",
     "녹색 보석이 부족합니다."},
    {{"level3_gem", Database::Level3_Gem, "gem_3"},
     3,
     &Data::FreeSpin_Level3,
     "노란색 보석",
     "노란색 보석이 부족합니다."},
    {{"level4_gem", Database::Level4_Gem, "gem_4"},
     4,
     &Data::FreeSpin_Level4,
     "빨간색 보석",
     "빨간색 보석이 부족합니다."},
    {{"level5_gem", Database::Level5_Gem, "gem_5"},
     5,
     &Data::FreeSpin_Level5,
     "보라색 보석",
     "보라색 보석이 부족합니다."},
};
static_assert(std::size(kGemColours) == GemColour::kCount);

void ReportChange(const std::string& id, std::string_view type, const AnalyticsValue& change,
                  const AnalyticsValue& left, std::string_view method) {
  Report("gt_" + id, {{"currencytype", type},
                      {"change", change},
                      {"currencyleft", left},
                      {"method", method},
                      {"eventId", id}});
}

}  // namespace

constexpr Currency kCoins{"gold", Database::Coin, "coin"};
constexpr Currency kSouls{"soul", Database::EnemySoul, "soul"};

void ReportCurrencyGet(std::string_view type, const AnalyticsValue& change, const AnalyticsValue& left,
                       std::string_view method) {
  ReportChange("currency_get", type, change, left, method);
}

void ReportCurrencyCost(std::string_view type, const AnalyticsValue& change, const AnalyticsValue& left,
                        std::string_view method) {
  ReportChange("currency_cost", type, change, left, method);
}

void Currency::Grant(double amount, std::string_view method) const {
  balance.Add(amount);
  ReportCurrencyGet(type, amount, balance.Get(), method);
}

// The cost is reported as a positive number: spending 200 of 500 reports a change of 200 with 300
// left. The balance is not tested here and can fall below zero.
void Currency::Spend(double amount, std::string_view method) const {
  balance.Add(-amount);
  ReportCurrencyCost(type, amount, balance.Get(), method);
}

// Numbers out of range are clamped, so 0 gives blue and 7 gives purple.
const GemColour& Gems(int number) { return kGemColours[std::clamp(number, 1, GemColour::kCount) - 1]; }
// A stage below 1 has no colour, so it is caught before Gems would clamp it to blue.
const GemColour* GemsOfStage(int stage) { return stage < 1 ? nullptr : &Gems(stage); }
const GemColour* StageGems() { return GemsOfStage(Database::data.Stage); }

}  // namespace sb
