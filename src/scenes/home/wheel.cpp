/*
 * Builds the prize wheel for two places: a popup of the home scene, opened by a menu tile, and a
 * scene of its own with extra tools. Both share AddMachine, which lays out the disc, a hint and
 * the spin button. The disc gets one sector for each entry of kSectors, and the sector builders
 * either write a label at once or hand it to the Roulette component to fill. The disc has to be
 * made first, because the spin button, the prize levels and the exits are all tied to its
 * Roulette.
 */
#include "game/core/database.h"
#include "game/shop/currency_displays.h"
#include "game/shop/roulette.h"
#include "platform/world/world.h"
#include "scenes/home/economy.h"
#include "scenes/kit/motion.h"

#include "scenes/sounds.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kDiameter = 920;

// Holds references only. The widgets belong to the sector, and the builder that asked for the
// slice uses them at once.
struct Slice {
  Image& icon;
  Label& label;
};

// The turn of the whole wheel and everything round it, in degrees.
float TurnAbove(const Object& object) {
  float turn = 0;
  // The walk starts at the parent, so the object's own angle is left out. That angle is what
  // AddSlice sets from this result, and counting it would make the words flip back and forth.
  // Ancestors without a Rect add nothing.
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (const Rect* rect = above->Get<Rect>()) turn += rect->angle;
  }
  return turn;
}

// Drawn as it stands under the pointer. Its words turn over wherever the wheel carries them below its middle,
// so that they read the right way up all round.
Slice AddSlice(Object& sector, std::string icon) {
  Label& label = Words(sector, Pin(anchor::kTop, {0, 76}, {236, 52}), "", kAmount.Sized(44));
  label.object().Add<EachFrame>([&words = label.object()] {
    // The cosine is negative in the lower half. A total turn of 120 gives -0.5, so the words turn
    // by 180; a turn of 60 gives 0.5 and they stay. Whole turns make no difference: 420 acts like
    // 60.
    words.Need<Rect>().angle = std::cos(glm::radians(TurnAbove(words))) < 0 ? 180 : 0;
  });
  return {Icon(sector, Pin(anchor::kTop, {0, 128}, {124, 124}), std::move(icon)), label};
}

void AddMagnetSector(Object& sector, Roulette& wheel) {
  // Two groups fill the same sector, the coins in front of the magnet, and the Roulette holds
  // both.
  wheel.MagnetIcon = Group(sector, "MagnetIcon");
  wheel.CoinIcon = Group(sector, "CoinIcon");
  AddSlice(*wheel.MagnetIcon, "magnet").label.SetTerm("freemagnet15min");
  // Despite its name, magnetText is the label beside the coins. The magnet's own words are fixed
  // above.
  wheel.magnetText = AddSlice(*wheel.CoinIcon, "coins_2").label;
}

void AddGemSector(Object& sector, int gems) {
  // Only the icon of Gems(1) is used; the amount on the label comes from the rule.
  const Slice slice = AddSlice(sector, Gems(1).icon);
  slice.icon.object().Add<Roulette_Gem_Img>();
  slice.label.SetText(N0(gems));
}

void AddSector(Roulette& wheel, const Sector& rule) {
  Object& sector = Group(wheel.object(), "Sector");
  // The minus sign makes the angles cancel. A sector with snappedTo 90 stands at -90, so a wheel
  // turned to 90 brings it to 0, upright under the pointer at the top.
  sector.Need<Rect>().angle = -rule.snappedTo;
  switch (rule.prize) {
    // The coin prizes leave their labels empty and hand them to the wheel, which needs them to
    // show an amount.
    case Prize::LowCoin: wheel.lowCoinText = AddSlice(sector, "coins_1").label; break;
    case Prize::MidCoin: wheel.midCoinText = AddSlice(sector, "coins_3").label; break;
    case Prize::HighCoin: wheel.highCoinText = AddSlice(sector, "coins_6").label; break;
    case Prize::Magnet: AddMagnetSector(sector, wheel); break;
    case Prize::FreeSpin: AddSlice(sector, "free_spin").label.SetTerm("WheelAgain"); break;
    case Prize::Gems: AddGemSector(sector, rule.gems); break;
    case Prize::Nothing: AddSlice(sector, "blank").label.SetTerm("꽝"); break;
  }
}

Roulette& AddDisc(Object& body) {
  Object& stand = Group(body, "Wheel", Pin(anchor::kTop, {0, 50}, Vec2(kDiameter)));
  Glow(stand, Fill(-70), kBloom.WithAlpha(0.9f));
  // The sectors become children of the face and are carried round with it. The glow, the flower
  // and the pointer are children of the stand, so they keep still.
  Roulette& wheel = Icon(stand, Fill(), "wheel_face").object().Add<Roulette>();
  // Set this before AddSpinButton runs, which copies it into the touch component.
  wheel.Info_Alram = LowNotice("Info_Alram", 360);
  for (const Sector& sector : kSectors) AddSector(wheel, sector);
  Icon(stand, Centered({130, 130}), "flower");
  Icon(stand, Pin(anchor::kTop, {0, -62}, {140, 140}), "wheel_pointer");
  return wheel;
}

void AddSpinButton(Object& body, Place place, Roulette& wheel) {
  Object& pad = Group(body, "RouletteTouch", place);
  // KeyCap gives only the look. Presses are the business of RouletteTouch, as there is no Button
  // on this pad.
  Object& face = KeyCap(pad, kGold);
  RouletteTouch& touch = pad.Add<RouletteTouch>();
  touch.Roulette = wheel;
  touch.Warning = wheel.Info_Alram;

  Term(face, Top(12, 76, 20), "WheelSpin", kOnField.Sized(62).OneLine());
  const Place costPlace = Pin(anchor::kBottom, {0, -14}, {400, 58});
  // Free and Pay share one place on the button, and the touch component holds both.
  touch.Free = Words(face, costPlace, "", kAmount.Sized(42));
  touch.Pay = Row(face, costPlace, 8);
  Icon(*touch.Pay, Centered({56, 56}), Gems(1).icon).object().Add<Roulette_Gem_Img>();
  Words(*touch.Pay, Centered({96, 56}), N0(RouletteTouch::kPrice), kAmount.Sized(42));
}

Roulette& AddMachine(Object& body) {
  // The pieces stack by fixed offsets from the top: disc 50 to 970, hint 990 to 1050, button 1066
  // to 1242. The prize levels of the lab follow at 1260, so a change to one height means moving
  // what comes below it.
  Roulette& wheel = AddDisc(body);
  Term(body, Top(990, 60), "WheelHint", kNote);
  AddSpinButton(body, Pin(anchor::kTop, {0, 1066}, {600, 176}), wheel);
  return wheel;
}

void AddPrizeLevels(Object& parent, Roulette& wheel) {
  Object& row = Row(parent, Top(1260, 110), 20);
  GemLable_Roulette& levels = row.Add<GemLable_Roulette>();
  levels.Roulette = wheel;
  IconButton(row, Centered({130, 110}), "arrow_left", kRaised, Call<&GemLable_Roulette::LeftButton>(levels));
  levels.ButtonIcon.emplace_back(Icon(row, Centered({90, 90}), Gems(1).icon));
  levels.protectText = Words(row, Centered({220, 90}), "", kHeading);
  IconButton(row, Centered({130, 110}), "arrow_right", kRaised,
             Call<&GemLable_Roulette::RightButton>(levels));
}

}  // namespace

void AddWheel(Home& home, AdmobAdManager_Home& ads) {
  const Dialog dialog = PopupWithBalances("WheelPanel", "WheelTitle", 1590);
  Roulette& wheel = AddMachine(dialog.body);
  AdButton(dialog.body, Pin(anchor::kBottom, {0, 0}, {600, 124}),
           Call<&AdmobAdManager_Home::ShowRewardAd_Roulette>(ads), "WheelAd");

  Button& close = CloseButton(dialog.window, Closes(dialog.root)).button;
  // The wheel keeps a list of the buttons that lead away from it. Another way out of this panel
  // belongs in the list too.
  wheel.exits.emplace_back(close);
  // The wheel does not start the countdown of a magnet that it gave.
  close.onClick.Bind([magnet = ads.FM] {
    // The magnet was read from ads.FM when the handler was bound, so ads.FM has to be set before
    // AddWheel is called.
    if (Database::data.MagneticItem_Free) magnet->StartTimer();
    // Saves at each press of the button, whether or not a free magnet is held.
    Database::SaveData();
  });

  const Key tile = MenuTile(home.leftMenu, Home::kMenuTile, "wheel", "Wheel", Opens(dialog.root));
  tile.object.Add<Notify_FreeRoulette>().Notify_Icon = AlertDot(tile.face);
}

void BuildWheelLab() {
  AddEffectSounds();
  const Dialog dialog = PopupWithBalances("WheelPanel", "WheelTitle", 1730);
  // There is no menu tile here to open the panel, so the scene shows it itself.
  dialog.root.SetActive(true);
  Roulette& wheel = AddMachine(dialog.body);
  AddPrizeLevels(dialog.body, wheel);

  Object& tools = Row(dialog.body, Bottom(0, 130), 30);
  IconButton(tools, Centered({150, 130}), "free_spin", kRaised,
             Call<&FreeRoulette::Add_FreeRoulette>(tools.Add<FreeRoulette>()));
  IconButton(tools, Centered({150, 130}), "magnet", kRaised,
             Call<&GetFreeMagnetic::GetFree_Magnetic>(tools.Add<GetFreeMagnetic>()));
  Words(tools, Centered({460, 130}), "", kNote).object().Add<GemValue>(100);
  // Leaving loads the home scene instead of hiding the panel, which would leave an empty screen.
  wheel.exits.emplace_back(
      CloseButton(dialog.window, {"CloseWheelLab", [] { LoadScene("HomeScene"); }}).button);
}

}  // namespace sb
