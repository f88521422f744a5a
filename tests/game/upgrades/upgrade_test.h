/*
 * Gives the upgrade tests their start and their reading tools: records to launch with, taps on
 * tabs and ads, and the save read back for comparison.
 */
#pragma once

#include "support/game_test.h"

namespace sb {

// The home scene, with the save record read by field name.
class UpgradeTest : public GameTest {
 protected:
  using Numbers = std::map<std::string, double, std::less<>>;

  // Flags become 0 or 1; fields that are not arithmetic are left out, so comparisons do not cover
  // them.
  static Numbers NumbersOf(const Data& record) {
    Numbers numbers;
    ForEachField(record, [&]<class T>(std::string_view name, const T& field) {
      if constexpr (std::is_arithmetic_v<T>) numbers.emplace(name, field);
    });
    return numbers;
  }

  // Owns every spell, whatever her stage.
  static Data Collector(double funds, int stage = 5) {
    Data record = Regular();
    ForEachField(record, []<class T>(std::string_view name, T& field) {
      if constexpr (std::is_same_v<T, bool>) field |= name.ends_with("_Purchase");
    });
    record.Stage = stage;
    record.Coin = funds;
    // Only the first gem is funded here; tests at later stages set their own.
    if (stage == 1) record.Level1_Gem = funds;
    return record;
  }

  void Open(const Data& record, std::string_view tab) {
    Launch(record, "HomeScene");
    Tap(tab);
    // Drops the events of launching and opening, so tests can match exactly what follows.
    bridge.calls.clear();
  }

  void WatchAd(const std::string& reward) {
    Tap(Ad(reward));
    Wait(0.3f);
  }

  static std::string Ad(const std::string& reward) { return "AdmobAdManager_Home::ShowRewardAd_" + reward; }
  static const Label& LabelNamed(std::string_view name) { return Ref(FindNamed(name))->Need<Label>(); }
  Data Saved() { return Deserialize(files.files.at("TempUser_DATA")).value(); }
};

}  // namespace sb
