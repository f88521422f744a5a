/*
 * Plays rewarded ads from the home shop and checks what they pay, report and save. A test usually
 * goes home, opens a shop tab and uses an ad button, then compares the saved record, the texts on
 * screen and the events at the bridge. Waiting times are tested by moving device.now by hand and
 * then letting some frames pass. Changes to record have to come before GoHome, which starts the
 * game from it.
 */
#include "support/economy_test.h"

namespace sb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using HomeAds = EconomyTest;

const std::string kAd = "AdmobAdManager_Home::ShowRewardAd_";

TEST_F(HomeAds, AnAdIsReportedPaysAndHoldsOffTheNextInterstitial) {
  GoHome();
  OpenShop("Gems");
  // Set to true first, so that the false at the end can only come from the ad.
  Database::isReadyToInterstitialAD = true;
  Use(kAd + "Gem");
  const std::string ad = "ad_type=rv ad_position=reward_shop_gem";
  EXPECT_THAT(bridge.Events("gt_ad_button_click"), ElementsAre("eventId=gt_ad_button_click " + ad));
  EXPECT_THAT(bridge.Events("gt_ad_show"), ElementsAre(ad + " eventId=gt_ad_show"));
  EXPECT_THAT(bridge.Events("gt_ad_show_end"), ElementsAre(ad + " result=success eventId=gt_ad_show_end",
                                                           ad + " result=interrupt eventId=gt_ad_show_end"));
  EXPECT_THAT(Gains(), ElementsAre(Gain("level1_gem", 500, 500, "home_shop_ad_gem")));
  EXPECT_FALSE(Database::isReadyToInterstitialAD);
}

TEST_F(HomeAds, NothingIsPaidWithoutAnAdOrAfterLeaving) {
  GoHome();
  OpenShop("Golds");
  bridge.adFill = false;
  Use(kAd + "Gold");
  EXPECT_TRUE(Shows("Sorry there is no ads fill. Try it later."));

  bridge.adFill = true;
  // The bridge now leaves the ad unanswered, so the test sends the hide callback itself. It
  // arrives after the home scene has been replaced, and the ad asked for in the old scene must pay
  // nothing.
  bridge.answerAds = false;
  Tap(kAd + "Gold");
  Scene("HomeScene");
  world->SendMessage("__qvapplication__", "callback_didHideAdWithTag", "");
  Wait(2.5f);
  EXPECT_EQ(data.Coin, 0);
}

TEST_F(HomeAds, AnAdPaysEvenIfItsRewardIsNeverReported) {
  GoHome();
  OpenShop("Golds");
  bridge.answerAds = false;
  Tap(kAd + "Gold");
  // Hiding the ad is the one callback sent here, with no word of a reward, and the 2000 gold must
  // still arrive within the wait.
  world->SendMessage("__qvapplication__", "callback_didHideAdWithTag", "");
  Wait(2.5f);
  EXPECT_EQ(data.Coin, 2000);
}

TEST_F(HomeAds, GemsAndGoldGrowTwiceAndAreAnnouncedBeforehand) {
  // The pointer to member lets one loop check either balance. The fourth amount equals the third,
  // which shows that growth stops after two steps; the totals come to 3300 gems and 45000 gold.
  const struct {
    std::string tab, ad;
    double Data::*balance;
    std::array<int, 4> amounts;
  } offers[] = {{"Gems", "Gem", &Data::Level3_Gem, {500, 800, 1000, 1000}},
                {"Golds", "Gold", &Data::Coin, {6000, 9000, 15'000, 15'000}}};
  for (const auto& offer : offers) {
    GoHome(3);
    OpenShop(offer.tab);
    int total = 0;
    for (const int amount : offer.amounts) {
      // The amount has to be on screen before the ad that pays it is used.
      EXPECT_THAT(Texts(), testing::Contains(N0(amount)));
      Use(kAd + offer.ad);
      // EXPECT_EQ evaluates its arguments once, so adding to the total inside it is sound.
      EXPECT_EQ(Saved().*offer.balance, total += amount);
    }
    EXPECT_TRUE(Shows("Cumlative Watch Times : 4"));
  }
}

TEST_F(HomeAds, MagnetAdsAddUpToHalfAnHourEach) {
  GoHome();
  OpenShop();
  const DateTime start = Now();
  // The minutes add up: 5 + 10 + 15 + 20 + 25 + 30 + 30 = 135, measured from the start because
  // each ad extends the same end time. The second 30 shows the cap.
  for (const int minutes : {5, 10, 15, 20, 25, 30, 30}) {
    Use(kAd + "Magnet");
    EXPECT_TRUE(Shows("You got " + std::to_string(minutes) + " minutes"));
  }
  EXPECT_NEAR(TotalSeconds(Saved().MagneticItem_MaxTime - start), 135 * 60, 1);
  EXPECT_EQ(Saved().MagneticItem_WatchAD_Count, 7);
  EXPECT_EQ(
      Gains().at(0),
      "currencytype=magnet change=300 currencyleft=00:05:00 method=home_shop_ad_magnet eventId=currency_get");
  Tap("MenuButton::CloseShop");
  // 135 minutes are 2:15:00; with a few seconds gone the count stands in the last ten seconds of
  // 02:14.
  EXPECT_TRUE(Shows("02 : 14 : 5"));
}

TEST_F(HomeAds, ThePackageComesBackAfterTenMinutes) {
  GoHome();
  OpenShop();
  Use(kAd + "MagnetPackage");
  EXPECT_TRUE(Saved().Coin == 2000 && Saved().Level1_Gem == 300 && Saved().MagneticItem);
  EXPECT_EQ(bridge.Events("gt_ad_show").at(0), "eventId=gt_ad_show ad_type=rv ad_position=1");
  Wait(1);
  EXPECT_TRUE(Shows("09 : 5"));
  EXPECT_FALSE(CanTap(kAd + "MagnetPackage"));
  // The button cannot be tapped during the wait, so the method is called directly: it has to
  // refuse by itself, and the count of 2 at the end shows that this call paid nothing.
  Call(kAd + "MagnetPackage");
  EXPECT_TRUE(Shows("not ready yet"));

  device.now += 10min;
  Wait(1.1f);
  Use(kAd + "MagnetPackage");
  EXPECT_EQ(Saved().MagnetPackage_WatchAD_Count, 2);
}

// As after the clock was put back a year: the end lies further ahead than a package ever waits.
TEST_F(HomeAds, ThePackageNeverWaitsLongerThanTenMinutes) {
  record.MagneticPackageItem_EndTime = device.now + std::chrono::days(365);
  GoHome();
  OpenShop();
  EXPECT_TRUE(CanTap(kAd + "MagnetPackage"));
  Use(kAd + "MagnetPackage");
  EXPECT_EQ(Saved().MagnetPackage_WatchAD_Count, 1);
  Wait(1);
  EXPECT_TRUE(Shows("09 : 5"));

  // The ad just used set an end about ten minutes ahead. With the clock back a year, that end lies
  // a year and ten minutes away, which has to count as no wait at all.
  device.now -= std::chrono::days(365);
  Wait(1.1f);
  EXPECT_TRUE(CanTap(kAd + "MagnetPackage"));
  EXPECT_FALSE(Shows("09 : 5"));
}

// Every date at either end of the calendar, and the clock at its very end: each reward that moves a date
// (the first-play gift, a magnet ad and the package; the wheel's and the run's magnets are the same grant)
// keeps it inside, and what is saved reads back as it was.
TEST_F(HomeAds, EveryDateRewardAtTheEndsOfTheCalendarSavesWhatReadsBack) {
  const DateTime usual = device.now;
  for (const DateTime limit : {kZeroDate, kLastDate}) {
    // One minute before the last date, a five-minute magnet or a ten-minute package would run past
    // the calendar unless its end is held at the limit.
    for (const DateTime clock : {usual, kLastDate - std::chrono::minutes(1)}) {
      for (const bool running : {false, true}) {
        SCOPED_TRACE(FormatDate(limit) + " at " + FormatDate(clock) + (running ? ", magnet running" : ""));
        record.MagneticPackageItem_EndTime = record.MagneticItem_MaxTime = limit;
        record.LowPackage_SuggestionTIme = record.MidPackage_SuggestionTIme = limit;
        record.MagneticItem_Free = running;
        record.FirstPlay = true;
        device.now = clock;
        GoHome();
        Wait(0.4f);
        Tap("CloseFirstUser_Panel");
        OpenShop();
        Use(kAd + "Magnet");
        device.now +=
            std::chrono::minutes(1);  // past a package wait that ends with the calendar, and past it
        Wait(1.1f);
        Use(kAd + "MagnetPackage");
        EXPECT_EQ(data.MagnetPackage_WatchAD_Count, 1);
        // Two separate checks: the file must equal the live record, and KeepInPlay must find
        // nothing to correct. KeepInPlay changes its argument, so it is given a copy.
        const std::optional<Data> saved = Deserialize(files.files.at("TempUser_DATA"));
        ASSERT_TRUE(saved);
        EXPECT_TRUE(*saved == data);
        Data kept = *saved;
        EXPECT_THAT(KeepInPlay(kept), testing::IsEmpty());
      }
    }
  }
}

TEST_F(HomeAds, TheWelcomeGiftCanBeSwitchedOffAndRunsOutOnce) {
  record.FirstPlay = true;
  GoHome();
  Wait(0.4f);
  Tap("CloseFirstUser_Panel");
  EXPECT_TRUE(!Saved().FirstPlay && Saved().MagneticItem);
  Tap("FreeMagnetic::ToggleMagnetic");
  EXPECT_FALSE(data.MagneticItem);

  // Entering home again switches the running magnet back on, but the gift panel stays away, as
  // FirstPlay is already false in the save.
  Scene("HomeScene");
  EXPECT_TRUE(data.MagneticItem);
  EXPECT_FALSE(Shows("A welcome gift"));
  device.now += 15min;
  Wait(2.5f);
  EXPECT_FALSE(Saved().MagneticItem || Saved().MagneticItem_Free || CanTap("FreeMagnetic::ToggleMagnetic"));
  // ElementsAre with a single entry also proves that the end is reported once, though frames go on
  // for 2.5 seconds after it.
  EXPECT_THAT(
      bridge.Events("gt_currency_cost"),
      ElementsAre("currencytype=magnet change=0 currencyleft=0 method=endmagnet eventId=currency_cost"));
}

}  // namespace
}  // namespace sb
