/*
 * Builds the timed buffs of a run: a column of icons with their remaining time on the HUD, and the
 * popup shop that sells them for souls. Both sides take their pictures and words from one table
 * indexed by TimedBuff, and fill arrays that the buff controller and the shop panel index in the
 * same way. A buy button passes its buff to ChooseReward, while the card watches the balance and
 * the sold-out stamp by itself. AddBuffsAndSoulShop has to run before the stage lists its panels,
 * since the shop is found through the controller.
 */
#include "scenes/stage/soul_shop.h"

#include "game/core/database.h"
#include "game/progression/soul_shop.h"
#include "platform/services/services.h"
#include "scenes/balances.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

// The two terms are keys for translation, not text to show. The title key also serves as the name
// of the timer's object.
struct BuffLook {
  const char* icon;
  const char* titleTerm;
  const char* effectTerm;
};
// The rows must stand in the order of the TimedBuff values. If two were swapped, a card would show
// one buff and sell the other.
constexpr BuffLook kLooks[] = {
    {"buff_magnet", "BuffMagnet", "BuffMagnetEffect"},
    {"buff_heal_50", "BuffHeal50", "BuffHeal50Effect"},
    {"buff_heal_25", "BuffHeal25", "BuffHeal25Effect"},
    {"buff_power_2", "BuffPower2", "BuffPower2Effect"},
    {"buff_power_4", "BuffPower4", "BuffPower4Effect"},
    {"buff_cooldown_25", "BuffCooldown25", "BuffCooldown25Effect"},
    {"buff_cooldown_50", "BuffCooldown50", "BuffCooldown50Effect"},
};
// Catches a buff added without a row, or a row without a buff, but not a wrong order.
static_assert(std::size(kLooks) == kTimedBuffCount);

// Reads the database at each call, so the text follows the value held at that moment.
std::string FullTime() { return RemainingTimeText(Database::data.Buff_MaxTime); }

// The tile starts inactive, and it goes back to the controller together with its label, so that
// the controller can show it and write the time. The icon takes 108 and the words 42 of a height
// of 136, so the time overlaps the icon's lower edge by 14.
CTRL_Buff::Timer AddTimer(Object& column, const BuffLook& look) {
  Object& tile = Group(column, look.titleTerm, Top(0, 136));
  tile.Add<PopIn>();
  tile.SetActive(false);
  Icon(Panel(tile, Pin(anchor::kTop, {0, 0}, {108, 108}), kInk.WithAlpha(0.7f), 26).object(), Fill(8),
       look.icon);
  return {tile, Words(tile, Bottom(0, 42), FullTime(), kAmount.Sized(32))};
}

SoulShop_Panel::Offer AddOffer(Object& list, SoulShop_Panel& shop, TimedBuff buff) {
  const BuffLook& look = kLooks[buff];
  Object& card = Plate(list, Top(0, 236), kRaised).object();
  // Added before the icon and the words, so that it lies behind them.
  Image& highlight = Plate(card, Fill(), Lerp(kRaised, kGold, 0.15f));
  highlight.borderColor = kGold;
  IconWell(card, Pin(anchor::kLeft, {26, 0}, {164, 164}), look.icon);
  // The insets keep the words clear on both sides: the icon well ends at 26 + 164 = 190 against
  // 212, and the buy button takes 24 + 244 = 268 against 280.
  Term(card, Fill(212, 22, 280, 150), look.titleTerm, kHeading.In(kGold).Left().OneLine());
  Term(card, Fill(212, 88, 280, 18), look.effectTerm, kNote.In(kCream).Left());

  // The buff's number is part of the handler's name, so each of the buttons has a name of its own.
  const Key buy = IconTextButton(card, Pin(anchor::kRight, {-24, 0}, {244, 124}), "soul", "", kConfirm,
                                 {"SoulShop_Panel::ChooseReward_" + std::to_string(buff),
                                  [panel = Ref(shop), buff] { panel->ChooseReward(buff); }});
  // Only a hint: the button still answers, with the reason.
  card.Add<EachFrame>([panel = Ref(shop), key = Ref(buy.object), buff] {
    // The offer is looked up each frame and not captured, because this function has yet to return
    // it when the closure is made. A balance equal to the cost is enough: with a cost of 30, the
    // key is grey at 29 and not at 30.
    const SoulShop_Panel::Offer& offer = panel->offers[buff];
    key->Need<Rect>().greyed = offer.SoldOut->activeSelf() || kSouls.balance.Get() < offer.Cost;
  });

  // Added last, so that it lies over the button. The greying above depends on whether this stamp
  // is active.
  Object& stamp = Plate(card, Pin(anchor::kRight, {-16, -8}, {260, 84}), kDanger, 20).object();
  stamp.Need<Rect>().angle = -10;
  stamp.Add<PopIn>();
  Term(stamp, Fill(14, 4, 14, 4), "SoldOut", kAmount);
  return {card, highlight.object(), stamp, buy.label};
}

void AddGreeting(Object& body) {
  Object& head = Group(body, "Greeting", Top(-16, 230));
  // The glow and the picture share a centre: -40 + 160 and 5 + 115 are both 120.
  Glow(head, Pin(anchor::kLeft, {-40, 0}, {320, 320}), kAd.WithAlpha(0.5f));
  Icon(head, Pin(anchor::kLeft, {5, 0}, {230, 230}), "model:God").object().Add<Bob>(Vec2(0, 8), 2.4f);
  Term(Plate(head, Fill(260, 24, 0, 24), kCream).object(), Fill(28, 12, 28, 12), "SoulShopGreeting",
       kBody.In(kInk));
}

Object& AddSoulShop() {
  const Dialog dialog = Popup("SoulShop_Panel", "SoulShopTitle", {1000, 1460}, order::kPanel);
  SoulShop_Panel& shop = dialog.root.Add<SoulShop_Panel>();
  shop.Warning = Notice("SoulShopWarning");
  AddGreeting(dialog.body);

  // The function itself is passed, not its result, so the duration need not be fixed when the shop
  // is built.
  services().text->SetParameter("SoulShop.duration", FullTime);
  Icon(dialog.body, Pin(anchor::kTopLeft, {8, 238}, {64, 64}), "clock");
  Term(dialog.body, Pin(anchor::kTopLeft, {86, 230}, {500, 80}), "SoulShopDuration", kNote.Left());
  AddBalance(dialog.body, Pin(anchor::kTopRight, {0, 230}, {310, 80}), kSouls);

  // A height of 748 fits three cards exactly: 3 × 236 + 2 × 20. A change to the card height or the
  // gap has to be carried over here.
  Object& list = Column(dialog.body, Top(334, 748), 20);
  for (int i = 0; i < kTimedBuffCount; ++i) shop.offers[i] = AddOffer(list, shop, static_cast<TimedBuff>(i));
  // Buffs are numbered 0 to 6, so 7 is the choice of none of them. The back key does the same,
  // which gives leaving one path.
  PressOnBack(TextButton(dialog.body, Pin(anchor::kBottom, {0, -6}, {480, 136}), "SoulShopLeave", kGold,
                         Call<&SoulShop_Panel::ChooseReward_7>(shop))
                  .button);
  return dialog.root;
}

}  // namespace

void AddBuffsAndSoulShop(Stage& stage) {
  CTRL_Buff& buffs = stage.controller.Add<CTRL_Buff>();
  // Has room for a timer of each buff at once: 7 × 136 + 6 × 8 = 1000 of 1020.
  Object& column = Column(stage.hud, Pin(anchor::kTopRight, {-24, 620}, {140, 1020}), 8);
  for (int i = 0; i < kTimedBuffCount; ++i) buffs.timers[i] = AddTimer(column, kLooks[i]);
  buffs.SoulShop_Panel = AddSoulShop();
}

}  // namespace sb
