#pragma once

#include "support/game_test.h"

namespace sb {

// The home scene of a player with empty pockets.
class EconomyTest : public GameTest {
 protected:
  // Launches on `record` at that stage.
  void GoHome(int stage = 1) {
    record.Stage = stage;
    Launch(record, "HomeScene");
    bridge.calls.clear();
  }
  // Taps, and lets a panel pop in or an ad pay.
  void Use(std::string_view control) {
    Tap(control);
    Wait(0.4f);
  }
  void OpenShop(const std::string& tab = "Useful") {
    Use("MenuButton::OpenShop");
    Tap("ShopControl::Button" + tab);
  }
  Data Saved() { return Deserialize(files.files.at("TempUser_DATA")).value(); }

  std::vector<std::string> Gains() const { return bridge.Events("gt_currency_get"); }
  static std::string Gain(const std::string& type, int change, int left, const std::string& method) {
    return "currencytype=" + type + " change=" + std::to_string(change) +
           " currencyleft=" + std::to_string(left) + " method=" + method + " eventId=currency_get";
  }

  Data record = Regular();
  Data& data = Database::data;
};

}  // namespace sb
