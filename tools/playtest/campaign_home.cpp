/*
 * Turns the outcome of the last attempt into one round of errands at home, tapping controls and
 * reading the game's record to choose the taps and check what they bought. Income comes first,
 * from free spins and shop ads. A stronger mage and new spell tabs follow, then upgrades ranked by
 * price against worth, and ads pay for a few more levels at the end. The count of failures sets
 * how many upgrade ads may be watched, and the lesson decides which upgrades weigh double. Waits
 * that run out and purchases that change nothing throw, which stops the campaign.
 */
#include "playtest/campaign_home.h"

#include <fmt/core.h>

#include "game/core/database.h"
#include "game/run/mages.h"
#include "game/shop/catalogue.h"
#include "game/shop/currencies.h"
#include "game/shop/roulette.h"
#include "game/upgrades/upgrades.h"

namespace sb {
namespace {

constexpr float kPanelSeconds = 0.4f, kAdPatience = 15, kWheelPatience = 20;
// The ad's reward comes a moment after it closes.
constexpr float kRewardSeconds = 0.5f;
// However rich she is, the shopping ends.
constexpr int kMostPurchases = 400;

enum class Need { Strength, Survival };

struct Worth {
  std::string_view effect;
  float worth;
  // Strength is the default, so only the rows about staying alive name their need.
  Need need = Need::Strength;
};

// What a level is worth against its price, by what it does. What is not here is not bought.
constexpr Worth kWorth[] = {
    {"UpgradeSpellPower", 1.2f},
    {"UpgradeDamage", 1},
    {"UpgradeExtraBall", 1},
    {"UpgradeSpheres", 0.8f},
    {"UpgradeBlasts", 0.6f},
    {"UpgradeBolts", 0.6f},
    {"UpgradeMeteors", 0.6f},
    {"UpgradeCooldown", 0.5f},
    {"UpgradeCriticalDamage", 0.5f},
    {"UpgradeBounce", 0.4f},
    {"UpgradeBallCooldown", 0.4f},
    {"UpgradeReformTime", 0.4f},
    {"UpgradeCriticalChance", 0.4f},
    {"UpgradeSize", 0.3f},
    {"UpgradeUndead", 0.3f},
    {"UpgradeBleedChance", 0.3f},
    {"UpgradeBleedDamage", 0.3f},
    {"UpgradeOrbitSpeed", 0.3f},
    {"UpgradeMaxHP", 1, Need::Survival},
    {"UpgradeArmor", 1, Need::Survival},
    {"UpgradeRegeneration", 0.6f, Need::Survival},
    {"UpgradeMoveSpeed", 0.5f, Need::Survival},
    {"UpgradeEvasion", 0.5f, Need::Survival},
    {"UpgradeDuration", 0.3f, Need::Survival},
    {"UpgradeHeal", 0.3f, Need::Survival},
};

// What the last attempt showed her she lacks counts double.
float WorthOf(const Upgrade& upgrade, Lesson lesson) {
  // An effect without a row gets 0, which OnSale turns into "never bought". With a row, armour at
  // 1 counts 2 after SheFell, and spell power at 1.2 counts 2.4 after TheKingStood.
  const auto found = std::ranges::find(kWorth, upgrade.effectTerm, &Worth::effect);
  if (found == std::end(kWorth)) return 0;
  const bool lacking = (lesson == Lesson::SheFell && found->need == Need::Survival) ||
                       (lesson == Lesson::TheKingStood && found->need == Need::Strength);
  return lacking ? 2 * found->worth : found->worth;
}

bool OnSale(const Upgrade& upgrade) {
  const UpgradeTab& tab = TabOf(upgrade);
  // Lesson::None is enough here, as a lesson only doubles a worth and cannot lift it from 0. The
  // test also keeps Wishes from dividing by zero.
  return WorthOf(upgrade, Lesson::None) > 0 && tab.Owned() && tab.StageReached() && !upgrade.Capped();
}

// The upgrades of one purse, best buy first: the least paid for what a level is worth.
std::vector<const Upgrade*> Wishes(bool inGems, Lesson lesson) {
  std::vector<const Upgrade*> wishes;
  for (const Upgrade& upgrade : Upgrades())
    if (upgrade.paidInGems() == inGems && OnSale(upgrade)) wishes.push_back(&upgrade);
  // At a price of 100, spell power scores 100 / 1.2, about 83, and goes before maximum health at
  // 100. After SheFell health scores 50 and goes first. Ties keep the order of Upgrades().
  std::ranges::stable_sort(wishes, std::less(),
                           [lesson](const Upgrade* u) { return u->Price() / WorthOf(*u, lesson); });
  return wishes;
}

int FreeSpins() {
  const GemColour* gems = StageGems();
  // Without gems for the stage there are no spins to count, so the wheel is left alone.
  return gems ? Database::data.*gems->freeSpins : 0;
}

const Roulette* TheWheel() {
  for (const auto& object : World::Current().objects())
    if (const Roulette* wheel = object->Get<Roulette>(); wheel && object->active()) return wheel;
  return nullptr;
}

class Errands {
 public:
  // Two ads before a first attempt, five after three failures, and ten from the eighth failure on.
  Errands(Pilot& pilot, const Preparation& preparation)
      : pilot_(pilot), lesson_(preparation.lesson), adsForUpgrades_(std::min(2 + preparation.failures, 10)) {}

  void Run() {
    // Spins and shop ads run before the spending so that what they bring in can be spent in the
    // same visit. Spells come before upgrades because OnSale takes only upgrades whose tab is
    // owned.
    SpinTheWheel();
    VisitTheShop();
    ChooseTheStrongestMage();
    BuySpells();
    Spend(/*inGems=*/false);
    Spend(/*inGems=*/true);
    WatchForUpgrades();
    Close("CloseUpgrade::CloseMagicPanel");
  }

 private:
  void Tap(std::string_view name) {
    pilot_.Tap(name);
    // Gives the panel time to change before the next step asks what can be tapped.
    pilot_.Wait(kPanelSeconds);
  }

  bool TapIfThere(std::string_view name) {
    if (!pilot_.CanTap(name)) return false;
    Tap(name);
    return true;
  }

  void Close(std::string_view name) { TapIfThere(name); }

  // True if an ad was shown and has paid.
  bool Watch(std::string_view name) {
    if (!pilot_.CanTap(name)) return false;
    pilot_.Tap(name);
    // A shown ad suspends the world. If the tap did not do that there is nothing to wait for, and
    // the caller carries on without a reward.
    if (!World::Current().suspended) return false;
    if (!pilot_.WaitUntil([] { return !World::Current().suspended; }, kAdPatience))
      throw std::runtime_error(fmt::format("the ad behind {} never closed", name));
    pilot_.Wait(kRewardSeconds);
    return true;
  }

  void SpinTheWheel() {
    if (FreeSpins() <= 0) return;
    Tap("OpenWheelPanel");
    // The record is read again for each spin, and the cap of ten ends the loop even if the count
    // does not fall.
    for (int spins = 0; FreeSpins() > 0 && spins < 10; ++spins) {
      // The wheel is held for a second and then let go, so this needs a press and a release
      // instead of a tap.
      pilot_.Press("RouletteTouch");
      pilot_.Wait(1);
      pilot_.Release();
      if (!pilot_.WaitUntil([] { return TheWheel() && !TheWheel()->spinning(); }, kWheelPatience))
        throw std::runtime_error("the wheel never stopped");
      pilot_.Wait(kPanelSeconds);
    }
    Tap("CloseWheelPanel");
  }

  void VisitTheShop() {
    Tap("MenuButton::OpenShop");
    TapIfThere("ShopControl::GetFreeAD");
    Watch("AdmobAdManager_Home::ShowRewardAd_MagnetPackage");
    Watch("AdmobAdManager_Home::ShowRewardAd_Magnet");
    Tap("ShopControl::ButtonGolds");
    Watch("AdmobAdManager_Home::ShowRewardAd_Gold");
    Tap("ShopControl::ButtonGems");
    Watch("AdmobAdManager_Home::ShowRewardAd_Gem");
    Tap("ShopControl::ButtonUseful");
    TapIfThere("ShopControl::GetFreeAD");
    // The ads watched earn the other mages.
    Tap("ShopControl::ButtonCharacter");
    for (const CharacterOffer& offer : kCharacterOffers)
      TapIfThere(fmt::format("ShopControl::{}", offer.handler));
    Tap("MenuButton::CloseShop");
  }

  void ChooseTheStrongestMage() {
    // Searches from the back, so the order of kMages decides who is strongest: the last one owned
    // wins.
    const auto strongest = std::ranges::find_if(kMages.rbegin(), kMages.rend(), IsOwned);
    if (Database::data.*strongest->chosen) return;
    Tap("MenuButton::OpenEvent");
    Tap(strongest->control);
    Tap("MenuButton::CloseEvent");
  }

  void OpenTab(const UpgradeTab& tab, std::string_view control) {
    // If the control can be tapped already, its tab is open and needs no tap.
    if (pilot_.CanTap(control)) return;
    Tap(tab.name);
    if (!pilot_.CanTap(control))
      throw std::runtime_error(fmt::format("the {} tab does not show {}", tab.name, control));
  }

  void BuySpells() {
    for (const UpgradeTab& tab : UpgradeTabs()) {
      // Tabs are bought in table order with coins, and one she cannot pay for is passed over, so a
      // cheaper one further on may still be bought.
      if (tab.Owned() || !tab.StageReached() || Database::Coin.Get() < tab.price) continue;
      OpenTab(tab, tab.PurchaseControl());
      Tap(tab.PurchaseControl());
      if (!tab.Owned()) throw std::runtime_error(fmt::format("{} was not sold", tab.name));
    }
  }

  void Spend(bool inGems) {
    // The wishes are ranked anew after each purchase, since a new level can change a price or cap
    // the upgrade. She stops when the best one is too dear instead of taking a lesser one, and so
    // saves up for it.
    for (std::vector<const Upgrade*> wishes; !(wishes = Wishes(inGems, lesson_)).empty();) {
      const Upgrade& best = *wishes.front();
      if (!best.Affordable() || ++purchases_ > kMostPurchases) return;
      const int level = best.Level();
      OpenTab(TabOf(best), best.BuyControl());
      Tap(best.BuyControl());
      if (best.Level() <= level) throw std::runtime_error(fmt::format("{} was not sold", best.name));
    }
  }

  // An ad pays for a level of what she would buy next if she could, in either purse by turns.
  void WatchForUpgrades() {
    for (int watched = 0; watched < adsForUpgrades_; ++watched) {
      // Even turns look at the coin upgrades and odd ones at the gem upgrades. The first turn
      // without an offer ends the round, even if the other purse still has one.
      const Upgrade* wish = NextWish(/*inGems=*/watched % 2 == 1);
      if (!wish) return;
      const int level = wish->Level();
      if (!Watch(wish->AdControl())) return;
      if (wish->Level() <= level)
        throw std::runtime_error(fmt::format("the ad for {} paid nothing", wish->name));
    }
  }

  // The first wish whose row offers an ad.
  const Upgrade* NextWish(bool inGems) {
    for (const Upgrade* wish : Wishes(inGems, lesson_)) {
      // An ad can be seen only with its tab open, so the search turns the tabs as it goes and
      // leaves the returned wish's tab open for Watch. The buy control proves the tab is open,
      // whether or not the row has an ad.
      OpenTab(TabOf(*wish), wish->BuyControl());
      if (pilot_.CanTap(wish->AdControl())) return wish;
    }
    return nullptr;
  }

  Pilot& pilot_;
  Lesson lesson_;
  int adsForUpgrades_;
  // Shared by both purses, and back at zero for each Prepare because Errands lives for one call.
  int purchases_ = 0;
};

}  // namespace

void Prepare(Pilot& pilot, const Preparation& preparation) { Errands(pilot, preparation).Run(); }

}  // namespace sb
