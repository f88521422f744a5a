// The rewarded ads of the shop and the prize wheel.
#pragma once

#include "game/ads/ad_manager.h"
#include "game/ads/magnet.h"
#include "game/core/database.h"
#include "platform/ui/controls.h"

namespace sb {

class AdmobAdManager_Home final : public AdManager {
 public:
  static constexpr int kPackageMinutes = 5, kPackageGold = 2000, kPackageGems = 300;

  Ref<FreeMagnetic> FM;
  // The free magnet's offer: its ad mark, its caption, the length of the next grant, and its caption once
  // owned.
  Ref<Button> RewardAdsBtn_Magnet;
  Ref<Object> Ad_Img;
  Ref<Label> AD_text1, AD_text2, AD_text3;
  // The package's offer: its ad mark, its captions before and after the magnet is owned, and its cool-down.
  Ref<Button> RewardAdsBtn_MagnetPackage;
  Ref<Object> AD_Img2;
  Ref<Label> AD_text4, AD_text5, AD_Package_Timer;
  // What the next gem ad and gold ad pay.
  Ref<Label> GemCount, CoinCountText;

  void ShowRewardAd_Gem();
  void ShowRewardAd_Gold();
  void ShowRewardAd_Roulette();
  void ShowRewardAd_Magnet();
  void ShowRewardAd_MagnetPackage();

  void UpdateShopText();
  // Brings the two magnet offers up to date.
  void OpenShop();
  // Puts both into their bought state.
  void PurchaseMagnet();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { MagneticPackageTimer.Stop(); }

  void Reward_Gem();
  void Reward_Gold();
  void Reward_Magnet();
  void Reward_MagnetPackage();
  void Announce(std::string term);
  Routine C_MagneticPackage_Timer();

  RoutineHandle MagneticPackageTimer;
};

// Shows on its own label how many ads of one kind have been watched.
class CumlativeWatchTime : public Component {
 public:
  explicit CumlativeWatchTime(Property<int>& counter) : counter_(counter) {}

 private:
  void OnEnable() override;
  void UpdateWatchtime();

  Property<int>& counter_;
};

struct CumlativeWatchTime_Gem final : CumlativeWatchTime {
  CumlativeWatchTime_Gem() : CumlativeWatchTime(Database::WatchAD_Gem_Count) {}
};

struct CumlativeWatchTime_Gold final : CumlativeWatchTime {
  CumlativeWatchTime_Gold() : CumlativeWatchTime(Database::WatchAD_Gold_Count) {}
};

struct CumlativeWatchTime_Mag final : CumlativeWatchTime {
  CumlativeWatchTime_Mag() : CumlativeWatchTime(Database::MagneticItem_WatchAD_Count) {}
};

struct CumlativeWatchTime_MagPackage final : CumlativeWatchTime {
  CumlativeWatchTime_MagPackage() : CumlativeWatchTime(Database::MagnetPackage_WatchAD_Count) {}
};

}  // namespace sb
