// The contents of the shop's five pages. Each function fills a scrolling column, and wires what it adds to
// the shop and to the shop's ad manager.
#pragma once

#include "game/shop/shop_control.h"

namespace sb::shop {

void FillUsefulPage(Object& page, ShopControl& shop);
void FillGemPage(Object& page, ShopControl& shop);
void FillGoldPage(Object& page, ShopControl& shop);
void FillCharacterPage(Object& page, ShopControl& shop);
void FillInfinityPage(Object& page, ShopControl& shop);

}  // namespace sb::shop
