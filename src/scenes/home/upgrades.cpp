/*
 * Builds the upgrade screen and the tab bar that drives it. Each tab gets a tile in the bar and up
 * to three hidden panels on a shared sheet: the upgrade list, an offer to buy the spell, and a
 * locked notice. A ToggleSelect on the tile refers to these panels, and the tile's toggle tells it
 * when the tab goes on or off. The background, title bar and refusal notices are made once and
 * handed to the builders through Sheet.
 */
#include "scenes/home/upgrades.h"

#include <fmt/core.h>

#include "game/shop/currency_displays.h"
#include "game/upgrades/tabs.h"
#include "platform/services/text.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kHeadingHeight = 190;
// A list with fewer rows than this has room left, which AddUpgradePanel fills with a text about
// the tab.
constexpr size_t kRowsThatFit = 5;

struct TabLook {
  std::string_view name;
  const char* icon;
  Color glow;
  const char* aboutTerm = "";
};

// clang-format off
constexpr TabLook kLooks[] = {
  {"HPUpgrade",         "heart",                kDanger},
  {"GemUpgrade",        "gem_1",                kAd},
  {"MagicBall",         "spell_magic_ball",     kGold},
  {"EarthSpike",        "spell_earth_spike",    Hex(0x8FD94F), "EarthSpikeInfo_Ingame"},
  {"ArcaneChargeBlast", "spell_arcane_blast",   Hex(0xEA40FF), "비전 폭발 설명"},
  {"OrbitSphere",       "spell_orbit_sphere",   Hex(0x00A8FF), "위성 설명"},
  {"StrikeThunder",     "spell_strike_thunder", Hex(0x6F8BFF), "번개타격 설명"},
  {"StrikeSphereBlast", "spell_fire_sphere",    Hex(0xEC5B00), "운석 낙하 설명"},
  {"StoneShield",       "spell_stone_shield",   Hex(0xC3995D), "바위 방어막 설명"},
  {"ShadowBeam",        "spell_shadow_beam",    Hex(0xA188FF), "암흑광선 설명"},
  {"StormWall",         "spell_storm_wall",     Hex(0x00F2FF), "태풍 설명"},
  {"LightCleave",       "spell_light_cleave",   Hex(0xDEDE70), "빛 가르기 설명"},
  {"BloodSmash",        "spell_blood_smash",    Hex(0xD92E1A), "BloodSmashInfo"},
};
// clang-format on

const TabLook& LookOf(const UpgradeTab& tab) {
  // Matched by exact name. A tab without an entry ends in Fail with its name in the message, so
  // adding an upgrade tab means adding a look as well.
  const TabLook* look = std::ranges::find(kLooks, tab.name, &TabLook::name);
  if (look == std::end(kLooks)) Fail(fmt::format("the upgrade tab {} has no look", tab.name));
  return *look;
}

// What all tabs share.
struct Sheet {
  // The widgets are held by reference, so copying a Sheet copies no widgets.
  Object& background;
  Object& panels;
  Object& titleBar;
  Refusals refusals;
  AdManager& ads;
};

// Returns its argument, so a widget can be built, hidden and stored in one expression.
Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

void AddTabIcon(Object& parent, Place place, const UpgradeTab& tab) {
  Image& icon = Icon(parent, place, IconOf(tab));
  if (tab.name == "GemUpgrade") icon.object().Add<Gem_Img>();
}

Object& AddPanel(const Sheet& sheet, const UpgradeTab& tab, const char* suffix) {
  Object& panel = Hidden(Group(sheet.panels, std::string(tab.name) + suffix));
  Object& badge = Group(panel, "Badge", Pin(anchor::kTopLeft, {40, 30}, {130, 130}));
  Glow(badge, Fill(-36), LookOf(tab).glow.WithAlpha(0.45f));
  AddTabIcon(badge, Fill(), tab);
  badge.Add<PopIn>();
  // The title starts at 196, past the badge that ends at 170. It stops 280 short of the right edge
  // because the reset key in the title bar reaches 264 in from there (156 + 108).
  Term(panel, {{0, 0}, {1, 0}, {196, 24}, {-280, 166}}, std::string(tab.titleTerm), kTitle.Left());
  return panel;
}

Object& AddUpgradePanel(const Sheet& sheet, const UpgradeTab& tab) {
  Object& panel = AddPanel(sheet, tab, "_UpgradePanel");
  if (!tab.isSpell()) panel.Add<GemLable>();
  Object& list = Column(panel, Fill(32, kHeadingHeight, 32, 32), 22);
  AddUpgradeRows(list, tab, sheet.refusals, sheet.ads);
  // Counted after AddUpgradeRows, so the curse defence row of a gem tab is included.
  if (list.children().size() < kRowsThatFit)
    Term(list, Top(0, 220, 60), LookOf(tab).aboutTerm, kBody.In(kMuted));
  return panel;
}

// The spell, large, over a line about it. Returns the picture.
Object& AddShowcase(Object& panel, const UpgradeTab& tab) {
  const TabLook& look = LookOf(tab);
  Object& card = Panel(panel, Top(kHeadingHeight, 860, 32), kInk, 40).object();
  // AddLockPanel relies on this nesting: it greys the returned picture and reaches the card
  // through its parent.
  Object& picture = Group(card, "Picture", Pin(anchor::kTop, {0, 30}, {600, 600}));
  Glow(picture, Fill(), look.glow.WithAlpha(0.6f));
  Icon(picture, Fill(), "rays", look.glow.WithAlpha(0.5f)).object().Add<Spin>(12);
  Icon(picture, Fill(120), look.icon).object().Add<Bob>(Vec2(0, 10), 2.4f);
  picture.Add<PopIn>();
  Term(card, Bottom(36, 190, 60), look.aboutTerm, kHeading);
  return picture;
}

Object& AddPurchasePanel(const Sheet& sheet, const UpgradeTab& spell, Object& upgradePanel) {
  Object& panel = AddPanel(sheet, spell, "_PurchasePanel");
  AddShowcase(panel, spell);
  Term(panel, Bottom(270, 150, 90), "SpellUnlockOffer", kBody.In(kMuted));
  // The purchase component is given both this panel and the upgrade panel, which is why the
  // upgrade panel has to be built first.
  Handler buy =
      Call<&SpellPurchase::Buy>(panel.Add<SpellPurchase>(spell, sheet.refusals, panel, upgradePanel));
  buy.name = spell.PurchaseControl();
  // The price is written once, when the panel is built, and is not refreshed here afterwards.
  IconTextButton(panel, Pin(anchor::kBottom, {0, -80}, {500, 160}), "coin", "", kConfirm, std::move(buy))
      .label->SetText(N0(spell.price));
  return panel;
}

Object& AddLockPanel(const Sheet& sheet, const UpgradeTab& spell) {
  Object& panel = AddPanel(sheet, spell, "_LockPanel");
  Object& picture = AddShowcase(panel, spell);
  picture.Need<Rect>().greyed = true;
  // The lock hangs on the card, not on the picture, so it is not part of what was just greyed.
  Icon(*picture.parent(), Pin(anchor::kTop, {150, 380}, {210, 210}), "lock");
  Term(panel, Bottom(270, 110, 90), "SpellLocked", kTitle.In(kCream));
  // The stage number picks the text: a spell with stage 3 uses the term "SpellLockedUntil3".
  Term(panel, Bottom(110, 150, 90), "SpellLockedUntil" + std::to_string(spell.stage), kHeading.In(kGold));
  return panel;
}

Object& AddTabLock(Object& tile) {
  Object& shade = Panel(tile, Fill(), kInk.WithAlpha(0.55f)).object();
  Icon(shade, Pin(anchor::kBottomRight, {-8, -8}, {72, 72}), "lock");
  return shade;
}

ToggleSelect& AddTab(Object& bar, const Sheet& sheet, const UpgradeTab& tab) {
  Object& tile = Panel(bar, Pin(anchor::kLeft, {0, 0}, {148, 156}), kPanel).object();
  // AddUpgrades looks up two of the tiles by this name, so it must stay equal to the tab's.
  tile.name = tab.name;
  Image& focus = Plate(tile, Fill(), kRaised, 32);
  focus.borderColor = kGold;
  AddTabIcon(tile, Fill(22), tab);

  ToggleSelect& select = tile.Add<ToggleSelect>(tab);
  select.Focus_Top = Hidden(focus.object());
  select.TitleBar = sheet.titleBar;
  select.Background = sheet.background;
  // Assigned first because the purchase panel below dereferences it. The other two panels depend
  // on the tab: without purchased there is no offer, and with a stage of 0 there is neither a lock
  // panel nor a lock on the tile.
  select.UpgradePanel = AddUpgradePanel(sheet, tab);
  if (tab.purchased) select.PurchasePanel = AddPurchasePanel(sheet, tab, *select.UpgradePanel);
  if (tab.stage > 0) {
    select.LockPanel = AddLockPanel(sheet, tab);
    select.LockBottom = AddTabLock(tile);
  }
  tile.Add<Toggle>().onChanged.Bind([select = Ref(select)](bool on) { select->SelectToggle(on); });
  return select;
}

Sheet MakeSheet(Object& screen, const Home& home) {
  // Background, panels and title bar share this place, so their offsets line up. The bottom margin
  // keeps the sheet 20 clear of the tab bar.
  const Place place = Fill(24, Home::kTopBarHeight, 24, Home::kTabBarHeight + 20);
  Image& background = Plate(screen, place, kPanel, 52);
  background.blocksTouch = true;
  // Braced initialisers run in order, so the title bar is added after the panels and its keys lie
  // over them. home.ads is dereferenced here and must be set before AddUpgrades is called.
  return {Hidden(background.object()),
          Group(screen, "Panels", place),
          Hidden(Group(screen, "TitleBar", place)),
          {Notice("NotenoughCoin", "UpgradeNotEnoughGold"), Notice("NotenoughGem", "UpgradeNotEnoughGems"),
           Notice("MaxLevel", "UpgradeAtMax"), home.ShopButton, home.GoldButton, home.GemButton},
          *home.ads};
}

}  // namespace

const char* IconOf(const UpgradeTab& tab) { return LookOf(tab).icon; }

void AddUpgrades(Home& home) {
  // Runs before any tab is built, since the panels read upgrade data such as the spell prices
  // while they are made.
  SetUpgradeParameters();
  Object& screen = Screen("Upgrades", order::kHud + 2);
  screen.Add<GemLable>();
  home.upgradeScreen = screen;

  const Sheet sheet = MakeSheet(screen, home);
  CloseUpgrade& close = screen.Add<CloseUpgrade>();
  CloseButton(sheet.titleBar, Call<&CloseUpgrade::CloseMagicPanel>(close));
  IconButton(sheet.titleBar, Pin(anchor::kTopRight, {-156, 28}, {108, 108}), "reset", kRaised,
             Opens(AddMagicReset()));

  // The bar is a child of the home screen, not of the Upgrades screen. With a padding of 24, tiles
  // of 148 and gaps of 16, the seventh tile starts at 1008 and has its middle at 1082.
  Object& bar = ScrollRow(Panel(home.screen, Bottom(0, Home::kTabBarHeight), kInk, 0).object(), Fill(), 16);
  // The seventh tab is cut in half, which tells that the bar scrolls.
  bar.Need<Stack>().padding = 24;
  // One group for all tiles, shared by pointer so that it lives on in the toggles after this
  // function returns.
  const auto group = std::make_shared<Toggle::Group>();
  for (const UpgradeTab& tab : UpgradeTabs()) {
    ToggleSelect& select = AddTab(bar, sheet, tab);
    select.object().Need<Toggle>().Join(group);
    close.BottomTap.emplace_back(select);
  }
  // Both tabs must be among UpgradeTabs(), as the result of Find is used unchecked. The tutorial
  // later takes its gem tab target from home.GemUpgrade.
  home.HPUpgrade = bar.Find("HPUpgrade")->Need<ToggleSelect>();
  home.GemUpgrade = bar.Find("GemUpgrade")->Need<ToggleSelect>();
}

}  // namespace sb
