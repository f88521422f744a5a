/*
 * Carries out what a row of the upgrade table describes: changing its value, level and price, and
 * testing its cap. The record's fields are reached through member pointers, so one set of methods
 * serves every row. A step is `Advance`, then `RaisePrice`; `Reward` runs both before it saves and
 * reports.
 */
#include "game/upgrades/upgrades.h"

#include <fmt/core.h>

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/shop/currency_displays.h"
#include "platform/services/services.h"

namespace sb {
namespace {

// A default-built record, so the defaults of `Data` are what a reset restores.
const Data kNewPlayer;

// Decimals matter only while a value is small.
std::string Readable(double value) { return Trimmed(value, value < 100 ? 2 : 0); }

}  // namespace

double RecordNumber::Get() const {
  return std::visit([](auto field) -> double { return Database::data.*field; }, field_);
}

void RecordNumber::Multiply(float factor) const {
  // An int field is multiplied as a float, then cut to a whole number: 5 times 1.5 leaves 7.
  std::visit([factor](auto field) { Database::data.*field *= factor; }, field_);
}

void RecordNumber::Add(float amount) const {
  std::visit([amount](auto field) { Database::data.*field += amount; }, field_);
}

void RecordNumber::Reset() const {
  std::visit([](auto field) { Database::data.*field = kNewPlayer.*field; }, field_);
}

std::string Upgrade::BuyControl() const { return fmt::format("{}_Button::{}", name, buyHandler); }
std::string Upgrade::AdControl() const {
  return fmt::format("AdmobAdManager_Home::ShowRewardAd_{}", rewardName);
}

const Currency& Upgrade::currency() const { return paidInGems() ? GemLable::Colour() : kCoins; }
double Upgrade::Price() const { return paidInGems() ? InGemsInUse(stat.price->Get()) : stat.price->Get(); }
bool Upgrade::Affordable() const { return currency().balance.Get() >= Price(); }

bool Upgrade::Reached(Limit limit) const {
  switch (limit.kind) {
    // Limits are inclusive. A float field and `at` both widen to double exactly, so a value
    // clamped to the limit counts as reached.
    case Limit::Kind::DownTo: return stat.value.Get() <= limit.at;
    case Limit::Kind::UpTo: return stat.value.Get() >= limit.at;
    case Limit::Kind::Level: return stat.level.Get() >= limit.at;
    case Limit::Kind::None: break;
  }
  // With no limit nothing is ever reached, so the row never caps.
  return false;
}

void Upgrade::Advance() const {
  step.multiplies ? stat.value.Multiply(step.by) : stat.value.Add(step.by);
  // Runs after the value has changed, so that a clamp sees the new value.
  if (step.then) step.then(Database::data);
  stat.level.Add(1);
}

// The rounded price is stored and the next raise starts from it: at a factor of 1.5, 5 becomes 8,
// then 12.
void Upgrade::RaisePrice() const { stat.price->Set(RoundEven(stat.price->Get() * stat.priceFactor)); }

void Upgrade::ReportLevel(std::string_view method) const {
  Report("gt_homeupgrade", {{"type", type()},
                            {"upgradeitem", code},
                            {"magiclevel", Level()},
                            {"method", method},
                            {"eventId", "gt_homeupgrade"}});
}

void Upgrade::Reward() const {
  Advance();
  RaisePrice();
  // Saved only after both changes, so that the new level is stored with its new price.
  Database::SaveData();
  Sounds().PlayButtonSound();
  ReportLevel("adupgrade");
}

void Upgrade::Reset() const {
  stat.value.Reset();
  stat.level.Reset();
  // The price comes last because setting it refreshes the labels, which must find the value and
  // level already reset.
  stat.price->Set(kNewPlayer.*stat.price->field());
}

bool UpgradeTab::Owned() const { return !purchased || Database::data.*purchased; }
bool UpgradeTab::StageReached() const { return stage == 0 || Database::data.Stage >= stage; }
std::string UpgradeTab::PurchaseControl() const { return fmt::format("{0}_Purchase::{0}Purchase", name); }

std::vector<const Upgrade*> UpgradeTab::Rows() const {
  std::vector<const Upgrade*> rows;
  for (const Upgrade& upgrade : Upgrades()) {
    if (upgrade.type() == type) rows.push_back(&upgrade);
  }
  return rows;
}

const UpgradeTab& TabOf(const Upgrade& upgrade) {
  // Needs a tab for each type in use, since the search result is dereferenced directly. Code 1003
  // looks for type 1.
  return *std::ranges::find(UpgradeTabs(), upgrade.type(), &UpgradeTab::type);
}

double InGemsInUse(double blueGems) {
  // Colour number 1 keeps the price whole; at number 3, 250 blue gems become 2.
  return std::floor(blueGems / std::pow(10, GemLable::Colour().number - 1));
}

void SetUpgradeParameters() {
  Text& text = *services().text;
  for (const Upgrade& upgrade : Upgrades()) {
    // The copy holds only a member pointer, so the callbacks outlive this loop and still read the
    // live value.
    const RecordNumber value = upgrade.stat.value;
    text.SetParameter(std::string(upgrade.name), [value] { return Readable(value.Get()); });
    text.SetParameter(std::string(upgrade.name) + ".percent",
                      [value] { return Readable(value.Get() * 100); });
  }
}

}  // namespace sb
