/*
 * Runs the shop screen: its tabs, the goods its buttons grant, and a free reward for every five
 * ads watched. A change to one of the four watch counters in Database runs UpdateTotalADWatchTime,
 * which compares rewards earned with rewards claimed. The Buy methods write to Database and end in
 * a save, even when they granted nothing. Gem packs and the free reward follow the colour
 * StageGems returns, which can be null.
 */
#include "game/shop/shop_control.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/shop/currencies.h"

namespace sb {
namespace {

constexpr Data& data = Database::data;
// Both the total and the subscriptions in OnEnable walk this list, so a counter added here reaches
// both.
constexpr Property<int>* kWatchCounters[] = {&Database::MagneticItem_WatchAD_Count,
                                             &Database::MagnetPackage_WatchAD_Count,
                                             &Database::WatchAD_Gem_Count, &Database::WatchAD_Gold_Count};
constexpr int kGoldInPlaceOfMagnet = 300'000;

void Confirm(Fadeout_Text& notice, std::string term) {
  Sounds().PlayButtonSound();
  notice.ShowTerm(std::move(term));
}

void Refuse(Fadeout_Text& notice, std::string term) {
  Sounds().ErrorSound->Play();
  notice.ShowTerm(std::move(term));
}

void SellMagnet() {
  OwnMagnet();
  ReportCurrencyGet("magnet", {}, {}, "purchase");
}

void GrantContents(const StagePackage& package) {
  // An owner of the magnet gets gold in its place, on top of the package's own: with 50,000 gold
  // in the package that makes 350,000, in two grants.
  if (package.magnet && data.MagneticItem_Pay) {
    kCoins.Grant(kGoldInPlaceOfMagnet, package.method);
  } else if (package.magnet) {
    SellMagnet();
  }
  kCoins.Grant(package.gold, package.method);
  Gems(package.stage).Grant(package.gems, package.method);
}

// The colour number must lie between 1 and 5, hence the minus one. A pack of 500 in colour 1 gives
// the term Get500BlueGems; the pack of 10,000 gets a finished sentence instead.
std::string TermOf(const GemPack& pack, const GemColour& colour) {
  static constexpr const char* kColourNames[] = {"Blue", "Green", "Yellow", "Red", "Purple"};
  if (pack.gems == 10'000) return std::string(colour.titleTerm) + " 10,000개 구매를 완료하였습니다.";
  return "Get" + std::to_string(pack.gems) + kColourNames[colour.number - 1] + "Gems";
}

// Integer division: 300,000 gold reads as 30만, and a remainder below 10,000 is dropped.
std::string TermOf(const GoldPack& pack) {
  return std::to_string(pack.gold / 10'000) + "만 골드 구매를 완료하였습니다.";
}

int FreeRewardGold(const GemColour& colour) { return 5000 * colour.number; }
// Rounds down to whole fives: 14 ads earn 2 rewards.
int FreeRewardsEarned() { return TotalWatchCount() / ShopControl::kAdsPerFreeReward; }

}  // namespace

int TotalWatchCount() {
  int total = 0;
  for (const Property<int>* counter : kWatchCounters) total += counter->Get();
  return total;
}

void ShopControl::OnEnable() {
  for (Property<int>* counter : kWatchCounters)
    WhileEnabled(counter->ValueChange, [this] { UpdateTotalADWatchTime(); });
  if (const GemColour* gems = StageGems()) FreeADCoin->SetText(N0(FreeRewardGold(*gems)));
}

void ShopControl::OpenShopButton() {
  ShopPanel->SetActive(true);
  Magnet_Packages.button->Click();
  Database::SaveData();
}

void ShopControl::ButtonCharacter() {
  ShowCharacters();
  Visit(Character, "shopcharacter");
}

void ShopControl::ButtonInfinity() {
  if (data.Stage != kInfinityStage) return Confirm(*Info_Warning, "스토리 모드 클리어 이후 이용가능합니다.");
  Sounds().PlayButtonSound();
  SwitchTo(Infinity);
}

void ShopControl::Visit(const Tab& tab, std::string_view screenId) {
  Sounds().PlayButtonSound();
  ReportScreen(screenId);
  SwitchTo(tab);
}

void ShopControl::SwitchTo(const Tab& chosen) {
  // The chosen tab is recognised by its address, so callers must pass the member itself and not a
  // copy.
  for (const Tab* tab : {&Magnet_Packages, &Gems, &Golds, &Character, &Infinity}) {
    tab->page->SetActive(tab == &chosen);
    Place& place = tab->button->object().Need<Rect>().place;
    place.offsetMin.y = place.offsetMax.y - (tab == &chosen ? kChosenTabHeight : kTabHeight);
  }
}

void ShopControl::Buy(const StagePackage& package) {
  // The flag makes a package a one-time good; it is set right after the grant and before the save,
  // so both are stored together.
  if (!(data.*package.taken) && package.FitsStage(data.Stage)) {
    GrantContents(package);
    data.*package.taken = true;
    Confirm(*Info_Warning, package.term);
  }
  Database::SaveData();
}

void ShopControl::Buy(const GemPack& pack) {
  if (const GemColour* gems = StageGems()) {
    gems->Grant(pack.gems, "home_purchase");
    Confirm(*Info_Warning, TermOf(pack, *gems));
  } else {
    Refuse(*Info_Warning, "현재 단계에선 구매할 수 없습니다.");
  }
  Database::SaveData();
}

void ShopControl::Buy(const GoldPack& pack) {
  kCoins.Grant(pack.gold, "home_purchase");
  Confirm(*Info_Warning, TermOf(pack));
  Database::SaveData();
}

void ShopControl::Buy(const CharacterOffer& offer) {
  if (!std::exchange(data.*offer.owned, true)) {
    Confirm(*Info_Warning, offer.term);
    ShowCharacters();
  }
  Database::SaveData();
}

void ShopControl::AddMagnet() {
  if (data.MagneticItem_Pay) return;
  SellMagnet();
  Confirm(*Info_Warning, "BuyMagnet");
  FM->PurchaseMagnet();
  ADM_Home->PurchaseMagnet();
}

void ShopControl::ButtonGet_RemoveAD() {
  data.Interstitial_RemoveAD = true;
  Confirm(*Info_Warning, "removeadcomplete");
  Database::SaveData();
}

void ShopControl::ShowCharacters() {
  const int total = TotalWatchCount();
  for (const CharacterRow& row : characters) {
    const bool owned = data.*row.offer->owned, earned = total >= row.offer->adsNeeded;
    row.TotalWatchADText->SetText("Total Cumlative Watch Times : " + std::to_string(total));
    row.button->interactable = earned && !owned;
    row.PriceText->SetTerm(owned ? "alreadyget" : earned ? "getfreead" : "notyetpurchase");
  }
}

void ShopControl::UpdateTotalADWatchTime() {
  const int total = TotalWatchCount();
  LogInfo("총 시청 횟수 : " + std::to_string(total));
  // Claims are counted, so rewards can pile up: 12 ads earn 2, and with 1 claimed the button stays
  // on. With 2 claimed, 5 - 12 % 5 = 3 ads are left to watch.
  if (data.GetFreeAD_Count < FreeRewardsEarned()) {
    data.GetFreeAD = false;
    Get_FreeAD->interactable = true;
    return LeftWatchTime->SetTerm("getfreead");
  }
  CountTowardsFreeReward(kAdsPerFreeReward - total % kAdsPerFreeReward);
  // At an exact multiple of five with nothing left to claim, GetFreeAD keeps its present value and
  // there is nothing to save.
  if (total % kAdsPerFreeReward == 0) return;
  data.GetFreeAD = false;
  Database::SaveData();
}

void ShopControl::CountTowardsFreeReward(int adsLeft) {
  Get_FreeAD->interactable = false;
  LeftWatchTime->SetText(std::to_string(adsLeft));
}

void ShopControl::GetFreeAD() {
  Sounds().PlayButtonSound();
  if (const GemColour* gems = StageGems()) {
    kCoins.Grant(FreeRewardGold(*gems), "shop_freeAD");
    gems->Grant(kFreeRewardGems, "shop_freeAD");
  }
  // The claim is counted before the comparison: with 2 earned, the first claim gives 1 and leaves
  // the button on, the second closes it.
  if (++data.GetFreeAD_Count == FreeRewardsEarned()) {
    data.GetFreeAD = true;
    CountTowardsFreeReward(kAdsPerFreeReward);
  }
  Database::SaveData();
}

void BuyCharacterButton::Buy(const CharacterOffer& offer) {
  if (std::exchange(data.*offer.owned, true)) {
    Refuse(*Info_Warning, "AlreadyPurchaseWarning");
  } else {
    Confirm(*Info_Warning, offer.term);
  }
  Database::SaveData();
}

}  // namespace sb
