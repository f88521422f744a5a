// The home scene. Its frame is built first; then each feature adds its own panels and buttons to it.
#pragma once

#include "game/ads/ad_manager.h"
#include "game/upgrades/tabs.h"
#include "scenes/kit/dialogs.h"

namespace sb {

struct Home {
  // Where the tab bar begins, and where the balances end: a tab's sheet lies between the two.
  static constexpr float kTopBarHeight = 180, kTabBarHeight = 220;
  static inline const Place kMenuTile = Pin(anchor::kTop, {0, 0}, {140, 192});

  // Tagged "GameController".
  Object& controller;
  // The canvas of the main view, under every panel.
  Object& screen;
  // Columns beside the mage, for `kit::MenuTile(menu, Home::kMenuTile, ...)`.
  Object& leftMenu;
  Object& rightMenu;

  // Set by the shop, for whoever sends a player who cannot pay there.
  Ref<Button> ShopButton = {}, GoldButton = {}, GemButton = {};
  Ref<Button> CloseShop = {};
  // Set by the shop too, for whoever offers a reward for an ad.
  Ref<AdManager> ads = {};
  // Set by the upgrades, for the tutorial.
  Ref<ToggleSelect> GemUpgrade = {}, HPUpgrade = {};
  Ref<Object> upgradeScreen = {};
};

void BuildHomeScene();

}  // namespace sb
