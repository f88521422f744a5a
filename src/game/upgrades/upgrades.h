// The permanent upgrades sold at home, and the tabs they are sold on. One table row drives an upgrade's paid
// button, its labels, its rewarded step and its reset.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/core/properties.h"
#include "game/shop/currencies.h"

namespace sb {

// A number of the save record, whichever type it is stored in.
class RecordNumber {
 public:
  template <class T>
  constexpr RecordNumber(T Data::*field) : field_(field) {}

  double Get() const;
  // In the field's own precision, which saved stats depend on.
  void Multiply(float factor) const;
  void Add(float amount) const;
  void Reset() const;

 private:
  std::variant<int Data::*, float Data::*, double Data::*> field_;
};

struct Upgrade {
  struct Stat {
    RecordNumber value, level;
    // Gem prices are kept in blue gems.
    Property<double>* price;
    float priceFactor = 1.5f;
  };
  struct Step {
    bool multiplies;
    float by;
    // A clamp, or what the step does to another stat.
    void (*then)(Data&) = nullptr;
  };
  struct Limit {
    enum class Kind { None, DownTo, UpTo, Level };
    Kind kind = Kind::None;
    float at = 0;
  };
  struct Cap {
    // Where the button stops selling, and where the price reads "MAX". Not always the same place.
    Limit refuses, readsMax;
    bool reddensCaption = false;
  };

  // The tab's type x 1000 + the stat's number, as the publisher knows it.
  int code;
  std::string_view name;
  Stat stat;
  Step step;
  Cap cap;
  std::string_view buyHandler, rewardName;
  std::string_view effectTerm, captionTerm;

  int type() const { return code / 1000; }
  bool paidInGems() const { return type() == 1; }
  // The names of its two controls.
  std::string BuyControl() const;
  std::string AdControl() const;

  int Level() const { return static_cast<int>(stat.level.Get()); }
  // Gold, or the gems of the colour in use.
  const Currency& currency() const;
  double Price() const;
  bool Affordable() const;
  bool Capped() const { return Reached(cap.refuses); }
  bool ReadsMax() const { return Reached(cap.readsMax); }

  // The value and the level. Labels refresh with the price, so `RaisePrice` comes after.
  void Advance() const;
  void RaisePrice() const;
  void ReportLevel(std::string_view method) const;
  // The step that an ad pays for. It tests no cap; the offer is withdrawn there instead.
  void Reward() const;
  // Back to a new player's value, level and price.
  void Reset() const;

 private:
  bool Reached(Limit limit) const;
};

// A spell, or one of the two sets of the mage's own stats.
struct UpgradeTab {
  int type;
  std::string_view name, titleTerm;
  // The gold paid for a spell's upgrades.
  double Data::*spent = nullptr;
  std::string_view resetHandler;
  // What has no flag is owned from the start.
  bool Data::*purchased = nullptr;
  int price = 0;
  int stage = 0;

  bool isSpell() const { return spent != nullptr; }
  bool Owned() const;
  bool StageReached() const;
  std::string PurchaseControl() const;
  std::vector<const Upgrade*> Rows() const;
};

// In the order of their codes.
std::span<const Upgrade> Upgrades();
// In the order of the tab bar.
std::span<const UpgradeTab> UpgradeTabs();
const UpgradeTab& TabOf(const Upgrade& upgrade);

// A price kept in blue gems, in the colour in use: a tenth for each colour above blue, rounded down.
double InGemsInUse(double blueGems);

// Lets this scene's texts show the live value of any upgrade, as `{Armor}` or a hundredfold as
// `{Armor.percent}`.
void SetUpgradeParameters();

}  // namespace sb
