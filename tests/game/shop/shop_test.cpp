/*
 * Buys, claims and trades everything the shop at home offers, then compares the saved record with
 * the gain and cost events and with what the screen says. `GoHome` starts a round from `record`,
 * so a test sets its owned items and counters there first. `Tap` needs a button that can be
 * reached, while `Call` runs the handler regardless, which is how repeated purchases are forced.
 */
#include "game/shop/currencies.h"
#include "support/economy_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Shop = EconomyTest;

TEST_F(Shop, TabsSwitchPagesAndInfinityWaitsForTheEndOfTheStory) {
  GoHome(5);
  OpenShop("Golds");
  // The story counts as unfinished at stage 5, so the tap only shows a notice and the gold page
  // stays open. At stage 6 the same page opens.
  Tap("ShopControl::ButtonInfinity");
  EXPECT_TRUE(Shows("once you have finished the story"));
  EXPECT_TRUE(CanTap("ShopControl::ButtonGet_10_Gold"));
  EXPECT_FALSE(CanTap("ShopControl::AddMagnet"));
  EXPECT_THAT(bridge.Events("gt_game_functionui"),
              testing::IsSupersetOf(
                  {"id=shoppackage eventId=gt_game_functionui", "id=shopgold eventId=gt_game_functionui"}));

  GoHome(6);
  OpenShop("Infinity");
  Tap("BuyCharacterButton::Button_BuyHighCharacter");
  EXPECT_TRUE(Saved().Character2_Purcase);
  Tap("BuyCharacterButton::Button_BuyHighCharacter");
  EXPECT_TRUE(Shows("already with you"));
  EXPECT_EQ(audio.played.back(), "error");
}

// Stages 5 and 6 share the "End" package and its gem colour.
TEST_F(Shop, EachStageHasItsOwnPackageOnce) {
  const struct {
    int stage;
    std::string name;
    int gold, colour, gems;
  } packages[] = {{1, "Low", 300'000, 1, 10'000},    {2, "Mid", 800'000, 2, 20'000},
                  {3, "High", 1'400'000, 3, 20'000}, {4, "SuperHigh", 2'000'000, 4, 50'000},
                  {5, "End", 2'500'000, 5, 50'000},  {6, "End", 2'500'000, 5, 50'000}};
  for (const auto& [stage, name, gold, colour, gems] : packages) {
    SCOPED_TRACE(stage);
    GoHome(stage);
    OpenShop();
    Tap("ShopControl::Button" + name + "Package");
    EXPECT_TRUE(Shows("Package is yours"));
    // Runs the handlers of all the packages, the one just bought included. The balances below must
    // still be those of a single purchase.
    for (const auto& any : packages) Call("ShopControl::Button" + any.name + "Package");
    EXPECT_EQ(Saved().Coin, gold);
    EXPECT_EQ(Gems(colour).balance.Get(), gems);
    // Only the package of stage 1 contains the magnet, and owning it also takes away the offer of
    // a magnet for an ad.
    EXPECT_EQ(Saved().MagneticItem_Pay, stage == 1);
    EXPECT_EQ(CanTap("AdmobAdManager_Home::ShowRewardAd_Magnet"), stage != 1);
  }
}

// The magnet in the package is replaced by a second 300,000 gold, reported as a gain of its own.
TEST_F(Shop, TheFirstPackagePaysGoldForAMagnetAlreadyOwned) {
  record.MagneticItem_Pay = true;
  GoHome();
  OpenShop();
  Tap("ShopControl::ButtonLowPackage");
  const std::string method = "home_shop_purchase_lowpackage";
  EXPECT_THAT(Gains(),
              ElementsAre(Gain("gold", 300'000, 300'000, method), Gain("gold", 300'000, 600'000, method),
                          Gain("level1_gem", 10'000, 10'000, method)));
}

TEST_F(Shop, GemPacksComeInTheColourInUse) {
  // By stage from 1. Purple stands twice, since stage 6 goes on using the gems of stage 5.
  const std::string colours[] = {"blue", "green", "yellow", "red", "purple", "purple"};
  for (int stage = 1; stage <= 6; ++stage) {
    GoHome(stage);
    OpenShop("Gems");
    for (const int size : {1, 2, 5, 10}) {
      Tap("ShopControl::ButtonGet" + std::to_string(size) + "MGem");
      EXPECT_TRUE(Shows(std::to_string(size) + "0,000 " + colours[stage - 1])) << stage;
    }
    // The packs add up to 10,000 + 20,000 + 50,000 + 100,000. Stage 6 reaches the same 180,000 in
    // the same field as stage 5, as each round begins afresh.
    EXPECT_EQ(Saved().*Gems(stage).balance.field(), 180'000);
    EXPECT_TRUE(Shows("180,000"));
  }
  EXPECT_EQ(Gains().back(), Gain("level5_gem", 100'000, 180'000, "home_purchase"));
}

TEST_F(Shop, GoldPacksPayWhatTheySay) {
  GoHome();
  OpenShop("Golds");
  int total = 0;
  // Sizes are in units of 10,000 gold, so 10 stands for 100,000. No new round begins in between,
  // and each event must carry the running total.
  for (const int size : {10, 30, 80, 140, 200, 250, 500}) {
    Tap("ShopControl::ButtonGet_" + std::to_string(size) + "_Gold");
    total += size * 10'000;
    EXPECT_EQ(Gains().back(), Gain("gold", size * 10'000, total, "home_purchase"));
    EXPECT_TRUE(Shows(N0(size * 10'000) + " gold"));
  }
  EXPECT_EQ(Saved().Coin, total);
}

TEST_F(Shop, TheMagnetAndTheEndOfAdBreaksAreForGood) {
  GoHome();
  OpenShop();
  Tap("ShopControl::AddMagnet");
  for (const char* offer : {"ShopControl::AddMagnet", "AdmobAdManager_Home::ShowRewardAd_Magnet",
                            "AdmobAdManager_Home::ShowRewardAd_MagnetPackage"}) {
    Wait(1.1f);
    EXPECT_FALSE(CanTap(offer)) << offer;
    // The button can't be tapped any more, so the handler is run directly. It must neither add a
    // second gain nor start an ad.
    Call(offer);
  }
  EXPECT_THAT(Gains(),
              ElementsAre("currencytype=magnet change= currencyleft= method=purchase eventId=currency_get"));
  EXPECT_THAT(bridge.Events("gt_ad_button_click"), IsEmpty());
  Tap("MenuButton::CloseShop");
  EXPECT_TRUE(Saved().MagneticItem_Pay);
  EXPECT_TRUE(CanTap("FreeMagnetic::ToggleMagnetic"));

  OpenShop();
  Tap("ShopControl::ButtonGet_RemoveAD");
  EXPECT_TRUE(Saved().Interstitial_RemoveAD);
}

TEST_F(Shop, MagesJoinAfterEnoughAds) {
  const std::string dezi = "ShopControl::Button_BuyMidCharacter",
                    rezo = "ShopControl::Button_BuyHighCharacter";
  // These three counters make 60 and the gold counter adds the rest, for instance 9 for a total of
  // 69. It is the sum of all four that counts towards a mage.
  record.MagneticItem_WatchAD_Count = record.MagnetPackage_WatchAD_Count = record.WatchAD_Gem_Count = 20;
  // One below and exactly at each threshold, 70 and 130. The last round leaves 130, so both mages
  // can be claimed after the loop.
  for (const int total : {69, 70, 129, 130}) {
    record.WatchAD_Gold_Count = total - 60;
    GoHome();
    OpenShop("Character");
    EXPECT_EQ(CanTap(dezi), total >= 70);
    EXPECT_EQ(CanTap(rezo), total >= 130);
  }
  Tap(dezi);
  Tap(rezo);
  EXPECT_TRUE(Saved().Character1_Purcase && Saved().Character2_Purcase);
  EXPECT_FALSE(CanTap(dezi) || CanTap(rezo));
}

TEST_F(Shop, EveryFifthAdEarnsARewardHoweverLateItIsClaimed) {
  const std::string claim = "ShopControl::GetFreeAD";
  // Fourteen ads hold two whole fives, so two rewards are waiting: 2 x 15,000 gold and 2 x 500
  // gems. The next ad is the fifteenth and brings the third reward. The sixteenth brings none and
  // leaves 4 to go.
  record.WatchAD_Gold_Count = 14;
  GoHome(3);
  OpenShop();
  Tap(claim);
  Tap(claim);
  EXPECT_FALSE(CanTap(claim));
  EXPECT_EQ(Saved().Coin, 30'000);
  EXPECT_EQ(Gains().back(), Gain("level3_gem", 500, 1000, "shop_freeAD"));

  Use("AdmobAdManager_Home::ShowRewardAd_Magnet");
  Tap(claim);
  EXPECT_EQ(Saved().GetFreeAD_Count, 3);
  Use("AdmobAdManager_Home::ShowRewardAd_Magnet");
  EXPECT_FALSE(CanTap(claim));
  EXPECT_THAT(Texts(), testing::Contains("4"));
}

// Gems pass through every colour in between. Each step pays one more than the whole tenths: 100
// gives 10 + 1 = 11, and 11 gives 1 + 1 = 2. Nothing is left of the old colours.
TEST_F(Shop, OutgrownGemsTurnIntoTheColourInUseOnComingHome) {
  record.Level1_Gem = 100;
  record.Stage = 3;
  Launch(record, "HomeScene");
  EXPECT_EQ(data.Level1_Gem + data.Level2_Gem, 0);
  EXPECT_THAT(Gains(), ElementsAre(Gain("level2_gem", 11, 11, "exchange_gem"),
                                   Gain("level3_gem", 2, 2, "exchange_gem")));
  EXPECT_EQ(bridge.Events("gt_currency_cost").at(0),
            "currencytype=level1_gem change=100 currencyleft=0 method=exchange_gem eventId=currency_cost");
}

// The four numbers are the balances after each trade, lowest colour first. Going up, 1255 gives
// 125 and leaves 5; going down, each gem gives ten. The trades back restore exactly 1255, so
// remainders are never lost. The repeated "1to2" and "4to3" have too little to trade, and these
// are the two error sounds. No trade is reported as a gain.
TEST_F(Shop, TheExchangeTradesAllItCanAtTenToOne) {
  record.Level1_Gem = 1255;
  GoHome();
  Use("ExchangeGem::LoadExchangeGemPanel");
  const std::pair<std::string, std::array<double, 4>> trades[] = {
      {"1to2", {5, 125, 0, 0}}, {"1to2", {5, 125, 0, 0}}, {"2to3", {5, 5, 12, 0}},
      {"3to4", {5, 5, 2, 1}},   {"4to3", {5, 5, 12, 0}},  {"4to3", {5, 5, 12, 0}},
      {"3to2", {5, 125, 0, 0}}, {"2to1", {1255, 0, 0, 0}}};
  for (const auto& [trade, after] : trades) {
    Tap("ExchangeGem::Exchange_" + trade);
    const Data saved = Saved();
    EXPECT_EQ((std::array{saved.Level1_Gem, saved.Level2_Gem, saved.Level3_Gem, saved.Level4_Gem}), after)
        << trade;
  }
  EXPECT_EQ(std::ranges::count(audio.played, "error"), 2);
  EXPECT_THAT(Gains(), IsEmpty());
}

TEST_F(Shop, MailIsNewUntilItIsRead) {
  GoHome();
  EXPECT_TRUE(data.Mail_New);
  Use("MailButton::OpenMail");
  EXPECT_TRUE(Shows("Dear little mage"));
  Tap("MailButton::CloseMail");
  // A second launch shows that the mail's state was saved and not just kept in memory.
  Launch();
  Scene("HomeScene");
  EXPECT_FALSE(data.Mail_New);
}

}  // namespace
}  // namespace sb
