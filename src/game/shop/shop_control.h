// The shop. It takes no payment: a good is granted as soon as its button is pressed.
#pragma once

#include "game/ads/home_ad_manager.h"
#include "game/shop/catalogue.h"

namespace sb {

// The rewarded ads watched for the magnet, the magnet package, gems and gold together.
int TotalWatchCount();

class ShopControl final : public Component {
 public:
  static constexpr float kChosenTabHeight = 157, kTabHeight = 103;
  static constexpr int kAdsPerFreeReward = 5, kFreeRewardGems = 500;
  static constexpr int kInfinityStage = 6;

  // A tab's button grows upwards when it is chosen.
  struct Tab {
    Ref<Object> page;
    Ref<Button> button;
  };
  struct CharacterRow {
    const CharacterOffer* offer;
    Ref<Button> button;
    Ref<Label> PriceText;
    Ref<Label> TotalWatchADText;
  };

  Ref<FreeMagnetic> FM;
  Ref<AdmobAdManager_Home> ADM_Home;
  Ref<Object> ShopPanel;
  Tab Magnet_Packages, Gems, Golds, Character, Infinity;
  Ref<Fadeout_Text> Info_Warning;
  std::vector<CharacterRow> characters;
  Ref<Label> LeftWatchTime, FreeADCoin;
  Ref<Button> Get_FreeAD;

  void OpenShopButton();
  void ButtonUseful() { Visit(Magnet_Packages, "shoppackage"); }
  void ButtonGems() { Visit(Gems, "shopgem"); }
  void ButtonGolds() { Visit(Golds, "shopgold"); }
  void ButtonCharacter();
  void ButtonInfinity();

  void Buy(const StagePackage& package);
  void Buy(const GemPack& pack);
  void Buy(const GoldPack& pack);
  // Its button is the gate: this does not count the ads.
  void Buy(const CharacterOffer& offer);
  void AddMagnet();
  void ButtonGet_RemoveAD();
  void GetFreeAD();

 private:
  void OnEnable() override;
  void OnStart() override { UpdateTotalADWatchTime(); }

  void Visit(const Tab& tab, std::string_view screenId);
  void SwitchTo(const Tab& chosen);
  void ShowCharacters();
  void UpdateTotalADWatchTime();
  void CountTowardsFreeReward(int adsLeft);
};

// Refreshes the ad offers whenever its object is shown.
class ShopPanel final : public Component {
 public:
  Ref<AdmobAdManager_Home> ADM_Home;

 private:
  void OnEnable() override { ADM_Home->UpdateShopText(); }
};

// Grants a mage whatever the number of ads watched.
class BuyCharacterButton final : public Component {
 public:
  Ref<Fadeout_Text> Info_Warning;

  void Buy(const CharacterOffer& offer);
};

}  // namespace sb
