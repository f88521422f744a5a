// Everything at home that shows or changes what the player owns, the upgrades apart.
#pragma once

#include "game/ads/home_ad_manager.h"
#include "scenes/home/home.h"

namespace sb {

// Adds all that is below, with the balances, the ad manager and the magnet's ticket.
void AddEconomy(Home& home);

void AddShop(Home& home, AdmobAdManager_Home& ads);
void AddWheel(Home& home, AdmobAdManager_Home& ads);
void AddGemExchange(Home& home);
void AddMail(Home& home);
void AddFirstPlayGift(Home& home, FreeMagnetic& magnet);

// A popup below the top bar, which repeats the balances above its dimming.
kit::Dialog PopupWithBalances(std::string name, std::string titleTerm, float height);

// A notice `y` below the middle of the screen, for a panel that the usual one would cover too much of.
Fadeout_Text& LowNotice(std::string name, float y);

// A developer's scene: the wheel with its prize levels and test buttons.
void BuildWheelLab();

}  // namespace sb
