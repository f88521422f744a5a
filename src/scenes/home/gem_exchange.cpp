/*
 * Builds the popup in which gems of one colour are traded for the next colour up or down, and the
 * tile in the left menu that opens it. The column alternates balances and trades, so each pair of
 * trade buttons sits between the two balances it changes. One ExchangeGem holds the popup's root,
 * and both the tile and the close button go through it.
 */
#include "game/shop/exchange_gem.h"
#include "scenes/balances.h"
#include "scenes/home/economy.h"

namespace sb {
namespace {

using namespace kit;

void AddHolding(Object& column, const GemColour& gems) {
  Object& card = Panel(column, Top(0, 130), kRaised).object();
  Term(card, Fill(36, 10, 440, 10), gems.titleTerm, kHeading.Left());
  AddBalance(card, Pin(anchor::kRight, {-24, 0}, {400, 84}), gems);
}

void AddRate(Object& row, int colour, int count) {
  Words(row, Centered({count > 1 ? 54 : 28, 70}), std::to_string(count), kAmount.Sized(46));
  Icon(row, Centered({66, 66}), Gems(colour).icon);
}

void AddTrade(Object& row, int from, int to) {
  const Handler trade{"ExchangeGem::Exchange_" + std::to_string(from) + "to" + std::to_string(to),
                      [from, to] { ExchangeGem::Exchange(from, to); }};
  const bool upwards = to > from;
  Object& caption =
      Row(BlankButton(row, Centered({420, 120}), upwards ? kConfirm : kBloom, trade).face, Fill(), 8);
  // The side that costs kRate gems is always the lower colour: the caption reads kRate to 1 going
  // up and 1 to kRate going down.
  AddRate(caption, from, upwards ? ExchangeGem::kRate : 1);
  Icon(caption, Centered({64, 52}), "arrow_right");
  AddRate(caption, to, upwards ? 1 : ExchangeGem::kRate);
}

}  // namespace

void AddGemExchange(Home& home) {
  const Dialog dialog = Popup("ExchangePanel", "ExchangeTitle", {1000, 1400});
  ExchangeGem& exchange = Object::Create("ExchangeGem").Add<ExchangeGem>();
  exchange.Panel = dialog.root;

  Object& ladder = Column(dialog.body, Fill(), 24);
  // Stops one short of the highest colour, because each pass also trades with colour + 1; the last
  // balance is added after the loop.
  for (int colour = 1; colour < ExchangeGem::kHighestColour; ++colour) {
    AddHolding(ladder, Gems(colour));
    Object& trades = Row(ladder, Top(0, 120), 36);
    AddTrade(trades, colour, colour + 1);
    AddTrade(trades, colour + 1, colour);
  }
  AddHolding(ladder, Gems(ExchangeGem::kHighestColour));
  Term(dialog.body, Bottom(0, 156, 10), "ExchangeHint", kNote.Sized(32));

  CloseButton(dialog.window, Call<&ExchangeGem::CloseExchangeGemPanel>(exchange));
  MenuTile(home.leftMenu, Home::kMenuTile, "exchange", "Exchange",
           Call<&ExchangeGem::LoadExchangeGemPanel>(exchange));
}

}  // namespace sb
