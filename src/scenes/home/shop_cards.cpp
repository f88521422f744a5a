/*
 * Makes the cards, amounts and buttons that the shop's pages are put together from, mostly handing
 * back the object that the page has yet to fill. Whatever can change while the shop is open is
 * checked every frame through a callback, so a purchase need not notify the cards. Those callbacks
 * live as long as their objects, and what they capture must last as long.
 */
#include "scenes/home/shop_cards.h"

#include "game/shop/currency_displays.h"
#include "scenes/kit/motion.h"

namespace sb::shop {
namespace {

using namespace kit;

// Indexed by colour from 0 in AddGemHeap, so it needs an entry for each of GemColour::kCount.
constexpr Color kGemTints[] = {Hex(0x3CC4FF), Hex(0x48E070), Hex(0xFFDA35), Hex(0xFF506A), Hex(0xBC6BFF)};

}  // namespace

Offer AddOffer(Object& page, std::string icon, std::string titleTerm) {
  Object& card = Panel(page, Top(0, 204), kRaised).object();
  Object& picture =
      Group(Panel(card, Pin(anchor::kLeft, {20, 0}, {162, 162}), kInk).object(), "Picture", Fill(14));
  if (!icon.empty()) Icon(picture, Fill(), std::move(icon));
  // The title stretches with the card between x = 200, past the picture's end at 182, and 280 from
  // the right, clear of the button's 270.
  Term(card, {{0, 0}, {1, 0}, {200, 16}, {-280, 76}}, std::move(titleTerm),
       kHeading.Sized(44).Left().OneLine());
  return {card, picture};
}

Object& AddPack(Object& shelf, Vec2 size, int amount, Handler handler) {
  Object& card = Panel(shelf, Centered(size), kRaised).object();
  // The bottom margin of 204 clears the amount, which reaches up to 132 + 68 = 200.
  const Place picturePlace = Fill(20, 20, 20, 204);
  Glow(card, Fill(0, 0, 0, 180), kCream.WithAlpha(0.4f));
  Words(card, Bottom(132, 68, 16), N0(amount), kAmount.Sized(size.x > 400 ? 56 : 46));
  TextButton(card, Bottom(18, 108, size.x * 0.12f), "ShopGet", kConfirm, std::move(handler));
  return Group(card, "Picture", picturePlace);
}

Object& AddAmounts(Object& parent, Place place) { return Row(parent, place, 6, 0); }

Label& AddAmount(Object& row, float width, const std::string& icon, std::string text) {
  Object& amount = Group(row, "Amount", Pin(anchor::kLeft, {0, 0}, {width, 56}));
  // The name "gem" is swapped for the icon of colour 1 and gets a Gem_Img; other names are used as
  // they are.
  Image& image = Icon(amount, Pin(anchor::kLeft, {0, 0}, {52, 52}), icon == "gem" ? Gems(1).icon : icon);
  if (icon == "gem") image.object().Add<Gem_Img>();
  return Words(amount, Fill(56, 0, 0, 0), std::move(text), kBody.Sized(34).In(kGold).Left().OneLine());
}

void AddGemHeap(Object& picture, int size) {
  Shop_Gem_Img& heaps = picture.Add<Shop_Gem_Img>();
  // One heap per colour is stacked in the same place, with only the first switched on.
  for (int colour = 0; colour < GemColour::kCount; ++colour) {
    heaps.Level[colour] = Icon(picture, Fill(), "gems_" + std::to_string(size), kGemTints[colour]).object();
    heaps.Level[colour]->SetActive(colour == 0);
  }
}

void AddRays(Object& parent, Place place, Color color) {
  Glow(parent, place, color.WithAlpha(0.6f));
  Icon(parent, place, "rays", color.WithAlpha(0.6f)).object().Add<Spin>(14.f);
}

Key AddOnceButton(Object& parent, Place place, Handler handler, std::function<bool()> taken) {
  const Key key = TextButton(parent, place, "ShopGet", kConfirm, std::move(handler));
  // The label takes a copy of `taken` before the check below moves it away; in the other order the
  // label would be left without it.
  key.label->SetSource([taken] { return Translate(taken() ? "alreadyget" : "ShopGet"); });
  key.object.Add<EachFrame>(
      [button = Ref(key.button), taken = std::move(taken)] { button->interactable = !taken(); });
  return key;
}

void ShowWhile(Object& object, std::function<bool()> shown) {
  // Applied at once, so the object does not flash up before the first check.
  object.SetActive(shown());
  // The check sits on the parent, which must exist, so that it goes on running while the object
  // itself is off and can switch it on again.
  object.parent()->Add<EachFrame>(
      [target = Ref(object), shown = std::move(shown)] { target->SetActive(shown()); });
}

}  // namespace sb::shop
