/*
 * Offers the home screen's rewarded ads and pays them out. A ShowRewardAd_ method hands the base
 * class a purpose and a grant callback, and the matching reward runs from that callback. The shop
 * rewards take the next amount from the watch counter, raise the counter, credit the player and
 * end in Announce, which refreshes the labels and saves. The package also has a cool-down, kept as
 * an end time in the record and read once a second by a routine that drives its button and
 * countdown.
 */
#include "game/ads/home_ad_manager.h"

#include <limits>

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/shop/currencies.h"

namespace sb {
namespace {

constexpr Data& data = Database::data;

// By the number of ads of that kind already watched; the last holds from then on.
constexpr int kGemSteps[] = {500, 800, 1000};
constexpr int kGoldStepsPerStage[] = {2000, 3000, 5000};
constexpr std::chrono::minutes kPackageCooldown(10);

// The clamp keeps the index inside the table: no ad watched pays 500, one pays 800, two or more
// pay 1000.
int NextGems() { return kGemSteps[std::clamp(data.WatchAD_Gem_Count, 0, 2)]; }
int NextGold() {
  // Multiplied in 64 bits, so a high stage cannot overflow before the clamp. Stage 3 with one ad
  // watched gives 3 * 3000 = 9000.
  const int64_t gold = int64_t{data.Stage} * kGoldStepsPerStage[std::clamp(data.WatchAD_Gold_Count, 0, 2)];
  return static_cast<int>(std::clamp<int64_t>(gold, 0, std::numeric_limits<int>::max()));
}
// Zero or less means the package may be asked for again.
double SecondsUntilPackage() {
  return TotalSeconds(TimeLeft(data.MagneticPackageItem_EndTime, Now(), kPackageCooldown));
}

void Add_Gem(int count, std::string_view method) {
  // For a stage without a gem colour nothing is credited.
  if (const GemColour* gems = StageGems()) gems->Grant(count, method);
}

void Reward_Roulette_Free() {
  // `freeSpins` is a pointer to a member of the record, so the colour decides which counter goes
  // up.
  if (const GemColour* gems = StageGems()) ++(data.*gems->freeSpins);
  Database::SaveData();
  Sounds().PlayButtonSound();
}

void ReportPackageShow() {
  Report("gt_ad_show", {{"eventId", "gt_ad_show"}, {"ad_type", "rv"}, {"ad_position", 1}});
}

}  // namespace

void AdmobAdManager_Home::OnStart() { Run(DownloadHomePolicy()); }

void AdmobAdManager_Home::OnEnable() {
  AdManager::OnEnable();
  UpdateShopText();
  // OnDisable stops this routine, so it has to be started again each time the screen comes up.
  // Once the magnet is owned there is no offer left to count down for.
  if (!data.MagneticItem_Pay) MagneticPackageTimer = Run(C_MagneticPackage_Timer());
}

void AdmobAdManager_Home::UpdateShopText() {
  AD_text2->SetTerm(NextAdMagnetTerm());
  GemCount->SetText(N0(NextGems()));
  CoinCountText->SetText(N0(NextGold()));
}

void AdmobAdManager_Home::OpenShop() {
  if (data.MagneticItem_Pay) return PurchaseMagnet();
  RewardAdsBtn_Magnet->interactable = true;
  RewardAdsBtn_MagnetPackage->interactable = SecondsUntilPackage() <= 0;
}

// The timer is stopped first, since its next tick could make the package button clickable again.
void AdmobAdManager_Home::PurchaseMagnet() {
  MagneticPackageTimer.Stop();
  RewardAdsBtn_Magnet->interactable = RewardAdsBtn_MagnetPackage->interactable = false;
  for (Object* mark : {Ad_Img, AD_Img2}) mark->SetActive(false);
  for (Label* offer : {AD_text1, AD_text2, AD_text4, AD_Package_Timer}) offer->object().SetActive(false);
  for (Label* owned : {AD_text3, AD_text5}) owned->object().SetActive(true);
}

void AdmobAdManager_Home::ShowRewardAd_Gem() {
  ShowRewardAd({ShowADType::reward_shop_gem, [this] { Reward_Gem(); }});
}

void AdmobAdManager_Home::ShowRewardAd_Gold() {
  ShowRewardAd({ShowADType::reward_shop_gold, [this] { Reward_Gold(); }});
}

void AdmobAdManager_Home::ShowRewardAd_Roulette() {
  ShowRewardAd({ShowADType::reward_event_free, Reward_Roulette_Free});
}

void AdmobAdManager_Home::ShowRewardAd_Magnet() {
  if (!data.MagneticItem_Pay) ShowRewardAd({ShowADType::reward_shop_magnet, [this] { Reward_Magnet(); }});
}

void AdmobAdManager_Home::ShowRewardAd_MagnetPackage() {
  if (data.MagneticItem_Pay) return;
  // The button is brought up to date only once a second, so the cool-down is checked again at the
  // click.
  if (SecondsUntilPackage() > 0) return Warning->ShowTerm("notyetAdmagnet");
  ShowRewardAd({.purpose = ShowADType::reward_package,
                .grant = [this] { Reward_MagnetPackage(); },
                .beforeShow = ReportPackageShow});
}

void AdmobAdManager_Home::Reward_Gem() {
  // Read before the counter goes up, so that the player gets the amount the label showed and not
  // the next step.
  const int gems = NextGems();
  Database::WatchAD_Gem_Count.Add(1);
  Add_Gem(gems, "home_shop_ad_gem");
  Announce("getRewardGem");
}

void AdmobAdManager_Home::Reward_Gold() {
  const int gold = NextGold();
  Database::WatchAD_Gold_Count.Add(1);
  kCoins.Grant(gold, "home_shop_ad_gold");
  Announce("getRewardGold");
}

void AdmobAdManager_Home::Reward_Magnet() {
  // Also taken before the count, and used again for the message: ten minutes gives
  // "getfreemagnet10min".
  const int minutes = NextAdMagnetMinutes();
  Database::MagneticItem_WatchAD_Count.Add(1);
  GrantMagnet(minutes, "home_shop_ad_magnet");
  // GrantMagnet changes only the record. This restarts the countdown that shows the ticket and
  // later ends the period.
  FM->StartTimer();
  Announce("getfreemagnet" + std::to_string(minutes) + "min");
}

void AdmobAdManager_Home::Reward_MagnetPackage() {
  constexpr std::string_view kMethod = "home_shop_ad_magnetpackage";
  GrantMagnet(kPackageMinutes, kMethod);
  kCoins.Grant(kPackageGold, kMethod);
  Add_Gem(kPackageGems, kMethod);
  LogInfo("엔드타임 전 : " + FormatDate(data.MagneticPackageItem_EndTime));
  // The cool-down runs from this grant, not from the old end time. It must be set before Announce,
  // which saves the record.
  data.MagneticPackageItem_EndTime = InCalendar(Now() + kPackageCooldown);
  LogInfo("엔드타임 후 : " + FormatDate(data.MagneticPackageItem_EndTime));
  Database::MagnetPackage_WatchAD_Count.Add(1);
  FM->StartTimer();
  // A second routine beside a running one would write to the same button and label.
  if (!MagneticPackageTimer.running()) MagneticPackageTimer = Run(C_MagneticPackage_Timer());
  Announce("getRewardMagnetPackage");
}

// The common end of the shop's rewards. It saves last, so call it once counters, balances and end
// times are all changed.
void AdmobAdManager_Home::Announce(std::string term) {
  UpdateShopText();
  Sounds().PlayButtonSound();
  Warning->ShowTerm(std::move(term));
  Database::SaveData();
}

Routine AdmobAdManager_Home::C_MagneticPackage_Timer() {
  while (true) {
    const double left = SecondsUntilPackage();
    // With the full ten minutes or more left, the button and the label stay as they are.
    if (FromSeconds(left) < kPackageCooldown) {
      RewardAdsBtn_MagnetPackage->interactable = left <= 0;
      AD_Package_Timer->SetText(left <= 0 ? "" : CountdownText(left));
    }
    co_await Seconds(1);
  }
}

void CumlativeWatchTime::OnEnable() {
  // Fills the label at once, since the subscription below reports only later changes.
  UpdateWatchtime();
  WhileEnabled(counter_.ValueChange, [this] { UpdateWatchtime(); });
}

void CumlativeWatchTime::UpdateWatchtime() {
  object().Need<Label>().SetText("Cumlative Watch Times : " + std::to_string(counter_.Get()));
}

}  // namespace sb
