/*
 * Builds the shop popup: a row of tabs at the bottom and one page for each, all laid out from the
 * kTabs table. Two components on one object share the work: MenuButton opens and closes the popup,
 * and ShopControl handles the tabs and purchases. The ad manager must arrive with its FM and
 * Warning set, since they are passed on before the pages are filled. At the end the buttons that
 * other features press are left in Home.
 */
#include "game/core/database.h"
#include "game/core/menu_button.h"
#include "game/shop/currency_displays.h"
#include "scenes/home/economy.h"
#include "scenes/home/shop_cards.h"
#include "scenes/home/shop_pages.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kTabWidth = 180, kTabPitch = 195, kTabsHeight = 226;

struct TabDesign {
  // A pointer to a member lets the constant table name a tab before any ShopControl exists; AddTab
  // applies it to the real one. The handler is likewise bound to its control there.
  ShopControl::Tab ShopControl::*tab;
  const char* icon;
  const char* term;
  Handler (*handler)(ShopControl&);
  void (*fill)(Object&, ShopControl&);
};

constexpr TabDesign kTabs[] = {
    {&ShopControl::Magnet_Packages, "gift", "ShopTabUseful", Call<&ShopControl::ButtonUseful>,
     shop::FillUsefulPage},
    {&ShopControl::Gems, "gem_1", "ShopTabGems", Call<&ShopControl::ButtonGems>, shop::FillGemPage},
    {&ShopControl::Golds, "coin", "ShopTabGold", Call<&ShopControl::ButtonGolds>, shop::FillGoldPage},
    {&ShopControl::Character, "hat", "ShopTabMages", Call<&ShopControl::ButtonCharacter>,
     shop::FillCharacterPage},
    {&ShopControl::Infinity, "infinity", "ShopTabInfinity", Call<&ShopControl::ButtonInfinity>,
     shop::FillInfinityPage},
};

void AddTab(Object& body, ShopControl& control, const TabDesign& design, float x) {
  Object& page = Group(body, "Page", Fill(0, -10, 0, kTabsHeight - 10));
  // The pages lie over one another, so all start hidden and ShopControl's handlers decide which
  // one shows.
  page.SetActive(false);
  design.fill(ScrollColumn(page, Fill(), shop::kGap), control);

  const Place place = Pin(anchor::kBottom, {x, -40}, {kTabWidth, ShopControl::kTabHeight});
  const Key key = BlankButton(body, place, kRaised, design.handler(control));
  // The highlight reads the page's own state, so it stays right whoever switches the page.
  shop::ShowWhile(Plate(key.face, Fill(), kCream, 32).object(),
                  [page = Ref(page)] { return page->activeSelf(); });
  Object& icon = Icon(key.face, {Vec2(0.12f), Vec2(0.88f)}, design.icon).object();
  Term(body, Pin(anchor::kBottom, {x, 6}, {kTabPitch - 4, 44}), design.term, kBody.Sized(32).OneLine());
  control.*design.tab = {page, key.button};

  if (design.tab == &ShopControl::Gems) icon.Add<ChangeGemIcon>();
  if (design.tab != &ShopControl::Infinity) return;
  // The lock shows while the saved stage is anything but kInfinityStage.
  shop::ShowWhile(Icon(key.face, Pin(anchor::kTopRight, {10, -16}, {60, 60}), "lock").object(),
                  [] { return Database::data.Stage != ShopControl::kInfinityStage; });
}

}  // namespace

void AddShop(Home& home, AdmobAdManager_Home& ads) {
  const Dialog dialog = PopupWithBalances("ShopPanel", "Shop", 1730);
  dialog.root.Add<ShopPanel>().ADM_Home = ads;
  Object& keeper = Object::Create("Shop");
  ShopControl& control = keeper.Add<ShopControl>();
  MenuButton& menu = keeper.Add<MenuButton>();
  control.ShopPanel = menu.ShopPanel = dialog.root;
  control.ADM_Home = ads;
  control.FM = ads.FM;
  control.Info_Warning = ads.Warning;

  // Five tabs centred on the window: x runs -390, -195, 0, 195, 390, as std::exchange passes the
  // old value and then advances it.
  float x = -2 * kTabPitch;
  for (const TabDesign& design : kTabs) AddTab(dialog.body, control, design, std::exchange(x, x + kTabPitch));
  home.CloseShop = CloseButton(dialog.window, Call<&MenuButton::CloseShop>(menu)).button;

  const Key tile =
      MenuTile(home.leftMenu, Home::kMenuTile, "shop", "Shop", Call<&MenuButton::OpenShop>(menu));
  // Added to the handler that opens the popup, so one press of the tile, also when reached through
  // home.ShopButton, runs all three.
  tile.button.Bind(Call<&ShopControl::OpenShopButton>(control))
      .Bind(Call<&AdmobAdManager_Home::OpenShop>(ads));
  // Get_FreeAD is captured as it is now, so the useful page must have been filled by the loop
  // above.
  shop::ShowWhile(AlertDot(tile.face), [reward = control.Get_FreeAD] { return reward->interactable; });

  home.ShopButton = tile.button;
  home.GoldButton = control.Golds.button;
  home.GemButton = control.Gems.button;
}

}  // namespace sb
