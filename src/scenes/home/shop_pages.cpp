/*
 * Fills the shop's pages with goods, rewarded ads and mages. Purchases go to ShopControl, ads to
 * the ad manager, and the infinity page's gifts to a component of its own. While building, the
 * functions store buttons and labels in ShopControl and the ad manager, which need them to update
 * the cards later. So shop.ADM_Home must be set before the pages are filled, and shop.Info_Warning
 * before the infinity page. What the player owns is read afresh from Database::data and not kept
 * here.
 */
#include "scenes/home/shop_pages.h"

#include "game/core/database.h"
#include "game/shop/currency_displays.h"
#include "scenes/home/shop_cards.h"

namespace sb::shop {
namespace {

using namespace kit;
using Ads = AdmobAdManager_Home;

// The reference is constant, not the data: each use sees the current values.
constexpr Data& data = Database::data;
constexpr TextStyle kFootnote = kNote.Sized(30).Left();
// Packages take these by stage, but the gold, mage and infinity pages borrow entries by index too,
// so a new order recolours them as well.
constexpr Color kPackageColors[] = {Hex(0x2F7FD8), Hex(0x23A26B), Hex(0xD98A1F), Hex(0xD8405E),
                                    Hex(0x8A45D8)};

// Works for any good that has a `handler` name and that ShopControl::Buy accepts. The good is held
// by reference, so it must come from a lasting table such as kGemPacks; a temporary would be gone
// by the time of the press.
template <class Good>
Handler Buys(ShopControl& shop, const Good& good) {
  return {std::string("ShopControl::") + good.handler, [shop = Ref(shop), &good] { shop->Buy(good); }};
}

Object& AddBanner(Object& page, float height, Color color) {
  Image& banner = Panel(page, Top(0, height), color);
  banner.bottomColor = Lerp(color, kPanel, 0.6f);
  return banner.object();
}

void AddDescription(const Offer& offer, std::string term) {
  Term(offer.card, Fill(200, 80, 280, 16), std::move(term), kNote.Sized(32).Left());
}

// `Watched` counts the views of this offer's ad.
template <class Watched>
Key AddAdButton(const Offer& offer, Handler handler) {
  // The footnote starts empty, and the offer's own counter component is put on it.
  Words(offer.card, Offer::kFootnote, "", kFootnote.OneLine()).object().Add<Watched>();
  return AdButton(offer.card, Offer::kButton, std::move(handler), "ShopWatch");
}

// Lies hidden over the button's usual caption and at the same size, ready to take its place. It is
// returned so that the ad manager can hold both.
Label& AddOwnedCaption(const Key& key) {
  Label& caption = Term(key.face, Fill(20, 6, 20, 6), "alreadyget", kOnField.Sized(key.label->size));
  caption.object().SetActive(false);
  return caption;
}

// `package.stage` counts from 1 and must not exceed the number of kPackageColors. Stage 3 takes
// the third colour, the picture "package_3", the title "ShopPackage3" and the icon of gem colour
// 3.
void AddPackage(Object& page, ShopControl& shop, const StagePackage& package) {
  const std::string number = std::to_string(package.stage);
  Object& card = AddBanner(page, 320, kPackageColors[package.stage - 1]);
  // A card is built for every package, and those that do not fit the saved stage are hidden. As
  // this is checked every frame, the choice follows the stage without a rebuild.
  ShowWhile(card, [&package] { return package.FitsStage(data.Stage); });
  AddRays(card, Pin(anchor::kLeft, {4, 0}, {310, 310}), kCream);
  Icon(card, Pin(anchor::kLeft, {44, 0}, {230, 230}), "package_" + number);
  Term(card, {{0, 0}, {1, 0}, {320, 18}, {-24, 96}}, "ShopPackage" + number,
       kOnField.Sized(54).Left().OneLine());

  Object& contents = Column(card, Fill(320, 108, 280, 20), 8, 0.5f);
  AddAmount(contents, 350, kCoins.icon, N0(package.gold));
  AddAmount(contents, 350, Gems(package.stage).icon, N0(package.gems));
  if (package.magnet) AddAmount(contents, 350, "magnet").SetTerm("ShopMagnet");

  // The same flag that greys the button also changes its caption to "alreadyget".
  const Key key = AddOnceButton(card, Pin(anchor::kRight, {-20, 44}, {250, 120}), Buys(shop, package),
                                [&package] { return data.*package.taken; });
  // With the magnet in the package, its two ad offers have nothing left to give.
  if (package.magnet) key.button.onClick.Bind([ads = shop.ADM_Home] { ads->OpenShop(); });
}

void AddFreeReward(Object& page, ShopControl& shop) {
  const Offer offer = AddOffer(page, "free_reward", "ShopFreeReward");
  Object& amounts = AddAmounts(offer.card, Offer::kDetail);
  shop.FreeADCoin = AddAmount(amounts, 190, kCoins.icon);
  AddAmount(amounts, 150, "gem", N0(ShopControl::kFreeRewardGems));
  // Looks the button up through `shop` each time, because Get_FreeAD is not set until further down
  // and cannot be captured here.
  Live(
      offer.card, Offer::kFootnote,
      [shop = Ref(shop)] {
        return Translate(shop->Get_FreeAD->interactable ? "ShopFreeReady" : "ShopFreeCounting");
      },
      kFootnote.OneLine());
  const Key key =
      TextButton(offer.card, Offer::kButton, "getfreead", kGold, Call<&ShopControl::GetFreeAD>(shop));
  // The button and its own caption are both handed over, so the time left can be shown on the
  // button itself.
  shop.Get_FreeAD = key.button;
  shop.LeftWatchTime = key.label;
}

void AddMagnetPackageAd(Object& page, Ads& ads) {
  const Offer offer = AddOffer(page, "gift", "ShopMagnetPackage");
  // The three amounts below and two gaps of 6 take 160 + 165 + 135 + 12 = 472, just under the 480
  // that kDetail leaves on a page 960 wide. A wider amount or a fourth one would run under the
  // button.
  Object& amounts = AddAmounts(offer.card, Offer::kDetail);
  AddAmount(amounts, 160, "magnet").SetTerm("freemagnet5min");
  AddAmount(amounts, 165, kCoins.icon, N0(Ads::kPackageGold));
  AddAmount(amounts, 135, "gem", N0(Ads::kPackageGems));
  const Key key =
      AddAdButton<CumlativeWatchTime_MagPackage>(offer, Call<&Ads::ShowRewardAd_MagnetPackage>(ads));
  // The manager gets the button, its ad icon and both captions, since the usual face and the owned
  // one share the same place.
  ads.RewardAdsBtn_MagnetPackage = key.button;
  ads.AD_Img2 = key.icon->object();
  ads.AD_text4 = key.label;
  ads.AD_text5 = AddOwnedCaption(key);
  ads.AD_Package_Timer =
      Words(offer.card, Pin(anchor::kBottomRight, {-20, -2}, {250, 40}), "", kAmount.Sized(32));
}

void AddMagnetAd(Object& page, Ads& ads) {
  const Offer offer = AddOffer(page, "magnet_time", "ShopFreeMagnet");
  Object& amounts = AddAmounts(offer.card, Offer::kDetail);
  ads.AD_text2 = AddAmount(amounts, 440, "clock");
  // Free minutes mean nothing to a player who has the magnet for good, so the amount goes once
  // MagneticItem_Pay is set.
  ShowWhile(amounts, [] { return !data.MagneticItem_Pay; });
  const Key key = AddAdButton<CumlativeWatchTime_Mag>(offer, Call<&Ads::ShowRewardAd_Magnet>(ads));
  ads.RewardAdsBtn_Magnet = key.button;
  ads.Ad_Img = key.icon->object();
  ads.AD_text1 = key.label;
  ads.AD_text3 = AddOwnedCaption(key);
}

// One term gives both texts: "ShopNoAds" is the title and "ShopNoAdsInfo" the description. `owned`
// points to a flag in Data, so the same code can watch either perk.
void AddPerk(Object& page, std::string icon, const std::string& term, Handler handler, bool Data::*owned) {
  const Offer offer = AddOffer(page, std::move(icon), term);
  AddDescription(offer, term + "Info");
  AddOnceButton(offer.card, Offer::kButton, std::move(handler), [owned] { return data.*owned; });
}

void AddPortrait(Object& card, Place place, const CharacterOffer& offer) {
  Object& frame = Group(card, "Portrait", place);
  AddRays(frame, Fill(), kCream);
  Icon(frame, Fill(), std::string("model:") + offer.name);
}

// The height is tightly shared: the portrait ends at 14 + 420 = 434, and the progress panel begins
// at 620 - 18 - 164 = 438. The text's bottom margin of 190 clears the panel too.
void AddCharacter(Object& page, ShopControl& shop, const CharacterOffer& offer, Color color) {
  Object& card = AddBanner(page, 620, color);
  AddPortrait(card, Pin(anchor::kTopLeft, {10, 14}, {420, 420}), offer);
  Object& text = Group(card, "Text", Fill(450, 24, 24, 190));
  Words(text, Top(0, 96), offer.name, kBanner.Sized(76).Left());
  Term(text, Fill(0, 100, 0, 0), std::string("ShopAbout") + offer.name, kBody.Sized(38).Left());

  Object& progress = Panel(card, Bottom(18, 164, 18), kInk.WithAlpha(0.55f), 26).object();
  Label& total = Words(progress, {{0, 0}, {1, 0}, {24, 18}, {-310, 68}}, "", kFootnote.In(kCream).OneLine());
  Object& goal = AddAmounts(progress, {{0, 1}, {1, 1}, {24, -88}, {-310, -20}});
  AddAmount(goal, 580, "ad").SetTerm(std::string("ShopEarn") + offer.name);
  const Key key =
      TextButton(progress, Pin(anchor::kRight, {-20, 0}, {270, 120}), "getfreead", kGold, Buys(shop, offer));
  // Keeps a pointer to the offer, which must therefore outlive the shop, beside the button and the
  // two labels that belong to it.
  shop.characters.push_back({&offer, key.button, key.label, total});
}

}  // namespace

void FillUsefulPage(Object& page, ShopControl& shop) {
  for (const StagePackage& package : kStagePackages) AddPackage(page, shop, package);
  AddFreeReward(page, shop);
  AddMagnetPackageAd(page, *shop.ADM_Home);
  AddMagnetAd(page, *shop.ADM_Home);
  AddPerk(page, "magnet", "ShopMagnet", Call<&ShopControl::AddMagnet>(shop), &Data::MagneticItem_Pay);
  AddPerk(page, "no_ads", "ShopNoAds", Call<&ShopControl::ButtonGet_RemoveAD>(shop),
          &Data::Interstitial_RemoveAD);
}

void FillGemPage(Object& page, ShopControl& shop) {
  // The empty icon leaves the picture free for a heap of gems, which follows the colour in use.
  const Offer offer = AddOffer(page, "", "ShopFreeGems");
  AddGemHeap(offer.picture, 1);
  shop.ADM_Home->GemCount = AddAmount(AddAmounts(offer.card, Offer::kDetail), 440, "gem");
  AddAdButton<CumlativeWatchTime_Gem>(offer, Call<&Ads::ShowRewardAd_Gem>(*shop.ADM_Home));

  Words(page, Top(0, 70), "", kHeading).object().Add<ChangeTitle>();
  // The height is fixed for two rows, 2 * 470 + 18 = 958, so with two lanes it holds four packs;
  // more would need a taller shelf.
  Object& shelf = Column(page, Top(0, 2 * 470 + kGap), kGap);
  shelf.Need<Stack>().lanes = 2;
  int size = 0;
  // `size` goes up before each use, so the first pack gets heap 1 and the fourth heap 4, the
  // largest that AddGemHeap takes.
  for (const GemPack& pack : kGemPacks)
    AddGemHeap(AddPack(shelf, {471, 470}, pack.gems, Buys(shop, pack)), ++size);
}

void FillGoldPage(Object& page, ShopControl& shop) {
  const Offer offer = AddOffer(page, kCoins.icon, "ShopFreeGold");
  shop.ADM_Home->CoinCountText = AddAmount(AddAmounts(offer.card, Offer::kDetail), 440, kCoins.icon);
  AddAdButton<CumlativeWatchTime_Gold>(offer, Call<&Ads::ShowRewardAd_Gold>(*shop.ADM_Home));

  Object& shelf = Column(page, Top(0, 2 * 400 + kGap), kGap);
  shelf.Need<Stack>().lanes = 3;
  // The last pack is kept out of the grid for the wide banner below. The shelf has room for two
  // rows of three, with pictures from "coins_1" on, and the banner goes on with "coins_7".
  const size_t last = std::size(kGoldPacks) - 1;
  for (size_t i = 0; i < last; ++i) {
    Icon(AddPack(shelf, {308, 400}, kGoldPacks[i].gold, Buys(shop, kGoldPacks[i])), Fill(),
         "coins_" + std::to_string(i + 1));
  }

  Object& hoard = AddBanner(page, 204, kPackageColors[2]);
  AddRays(hoard, Pin(anchor::kLeft, {30, 0}, {204, 204}), kCream);
  Icon(hoard, Pin(anchor::kLeft, {42, 0}, {180, 180}), "coins_7");
  Words(hoard, Fill(250, 20, 280, 20), N0(kGoldPacks[last].gold), kAmount.Sized(68));
  TextButton(hoard, Offer::kButton, "ShopGet", kConfirm, Buys(shop, kGoldPacks[last]));
}

void FillCharacterPage(Object& page, ShopControl& shop) {
  AddCharacter(page, shop, kCharacterOffers[0], kPackageColors[3]);
  AddCharacter(page, shop, kCharacterOffers[1], kPackageColors[0]);
}

void FillInfinityPage(Object& page, ShopControl& shop) {
  Object& banner = AddBanner(page, 600, kPackageColors[4]);
  AddRays(banner, Pin(anchor::kTop, {0, 0}, {340, 340}), kCream);
  Icon(banner, Pin(anchor::kTop, {0, 50}, {240, 240}), "infinity");
  Term(banner, Top(300, 90, 30), "ShopInfinityTitle", kBanner.Sized(64));
  Term(banner, Fill(50, 394, 50, 24), "ShopInfinityInfo", kBody.Sized(38));

  // Sits on the page and serves both the cards' buttons and their notice, which is the one the
  // rest of the shop uses.
  BuyCharacterButton& gifts = page.Add<BuyCharacterButton>();
  gifts.Info_Warning = shop.Info_Warning;
  Object& shelf = Row(page, Top(0, 640), kGap);
  for (const CharacterOffer& offer : kCharacterOffers) {
    Object& card = Panel(shelf, Centered({471, 640}), kRaised).object();
    AddPortrait(card, Pin(anchor::kTop, {0, 14}, {400, 400}), offer);
    Words(card, Bottom(140, 80, 20), offer.name, kBanner.Sized(60));
    // The offer is held by reference and the component by Ref, so neither is copied into the
    // handler.
    const Handler buy{std::string("BuyCharacterButton::") + offer.handler,
                      [gifts = Ref(gifts), &offer] { gifts->Buy(offer); }};
    // Only the caption follows ownership here. Unlike AddOnceButton, this leaves the button
    // pressable, so a press on an owned mage still reaches Buy.
    TextButton(card, Bottom(20, 112, 60), "ShopGet", kConfirm, buy).label->SetSource([&offer] {
      return Translate(data.*offer.owned ? "alreadyget" : "ShopGet");
    });
  }
}

}  // namespace sb::shop
