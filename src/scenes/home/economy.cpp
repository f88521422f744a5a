/*
 * Puts the coin and gem balances on the home screen and on popups, and adds the shop, wheel, gem
 * exchange, mail and first gift to the home scene. The ad manager is made and stored in home
 * before the features that use it.
 */
#include "scenes/home/economy.h"

#include "game/shop/currency_displays.h"
#include "scenes/balances.h"

namespace sb {
namespace {

using namespace kit;

// Returns the gem count's label, for the caller to bring to life.
Object& AddBalances(Object& screen) {
  // The gem counter reaches 36 + 298 = 334 in from the right edge, so the coins start at 352 and
  // leave a gap of 18.
  AddBalance(screen, Pin(anchor::kTopRight, {-352, 46}, {330, 80}), kCoins);
  const IconAndLabel gems = Counter(screen, Pin(anchor::kTopRight, {-36, 46}, {298, 80}), Gems(1).icon);
  gems.icon.object().Add<Gem_Img>();
  return gems.label.object();
}

}  // namespace

Dialog PopupWithBalances(std::string name, std::string titleTerm, float height) {
  const Dialog dialog = Popup(std::move(name), std::move(titleTerm), {1032, height});
  // The window is moved down by 66 to make room for the strip of balances above it.
  dialog.window.Need<Rect>().place = Centered({1032, height}, {0, 66});
  Panel(dialog.root, Pin(anchor::kTopRight, {-24, 34}, {670, 104}), kRaised, kRound);
  AddBalances(dialog.root).Add<StageGemText>();
  return dialog;
}

Fadeout_Text& LowNotice(std::string name, float y) {
  Fadeout_Text& notice = Notice(std::move(name));
  notice.object().parent()->Need<Rect>().place = Centered({960, 150}, {0, y});
  return notice;
}

void AddEconomy(Home& home) {
  AddBalances(home.screen).Add<Gem_Text>();

  AdmobAdManager_Home& ads = Object::Create("AdManager").Add<AdmobAdManager_Home>();
  home.ads = ads;
  ads.Warning = Notice("Warning");
  // Must be set before AddFirstPlayGift, which is passed the magnet by dereferencing FM.
  ads.FM = AddMagnetTicket(home.leftMenu, Home::kMenuTile);

  AddShop(home, ads);
  AddWheel(home, ads);
  AddGemExchange(home);
  AddMail(home);
  AddFirstPlayGift(home, *ads.FM);
  // The ticket comes and goes, so it stands last and moves no other tile.
  ads.FM->FreeTiecket->SetParent(&home.leftMenu, false);
}

}  // namespace sb
