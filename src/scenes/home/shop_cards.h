// The pieces that the shop's pages are made of.
#pragma once

#include "platform/services/services.h"
#include "scenes/kit/dialogs.h"

namespace sb::shop {

inline constexpr float kGap = 18;

// A row across a page: a picture, a title, two lines under it, and room for a button at the right.
struct Offer {
  static inline const Place kDetail = {{0, 0}, {1, 0}, {200, 78}, {-280, 138}};
  static inline const Place kFootnote = {{0, 0}, {1, 0}, {200, 142}, {-280, 188}};
  static inline const Place kButton = Pin(anchor::kRight, {-20, 0}, {250, 120});

  Object& card;
  Object& picture;
};
// With no icon, the picture is left for the caller to fill.
Offer AddOffer(Object& page, std::string icon, std::string titleTerm);

// An upright card with a picture over an amount and a button; returns the picture to fill.
Object& AddPack(Object& shelf, Vec2 size, int amount, Handler handler);

// An icon and its number, `width` wide, for a `Row`. The icon "gem" follows the colour in use.
Label& AddAmount(Object& row, float width, const std::string& icon, std::string text = {});
Object& AddAmounts(Object& parent, Place place);

// Fills `picture` with a heap of gems in the colour in use; `size` is from 1 to 4.
void AddGemHeap(Object& picture, int size);

// Slowly turning light behind a prize.
void AddRays(Object& parent, Place place, Color color);

// A button for something that can be had once; it goes off and says so when `taken`.
kit::Key AddOnceButton(Object& parent, Place place, Handler handler, std::function<bool()> taken);

// Keeps `object` active exactly while `shown` holds.
void ShowWhile(Object& object, std::function<bool()> shown);

}  // namespace sb::shop
