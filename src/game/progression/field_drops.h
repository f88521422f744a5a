#pragma once

#include "platform/world/object.h"

namespace sb {

struct GemColour;

// Scatters coins, bottles and chests around the player every ten seconds, values what she picks up, and keeps
// the run's totals. While it is switched off or a boss is up, its timer stands still.
class CTRL_Item final : public Component {
 public:
  // Chances in percent, of each tick and of each round of a chest.
  float CoinDrop_Rate = 20, scrollDrop_Rate = 20, HPBottleDrop_Rate = 20, GemDropRate = 20;
  float chestDrop_Rate = 15;
  // The rounds of a chest.
  int chest_drop = 5;
  // A gem is worth from `Gem_Min` up to but not including `Gem_Max`.
  int Gem_Min = 1, Gem_Max = 11;

  // Collected in this run.
  double GetGold = 0, GetSoul = 0, GetGem = 0;

  // Grants the gold of one "Bronze", "Silver" or "Gold" coin, and saves.
  void AddCoin(std::string_view kind);
  double DrawGemAmount(const GemColour& colour) const;

 private:
  void OnUpdate() override;

  void CoinDrop(float rate);
  void HPBottleDrop(float rate);
  void ScrollDrop(float rate);
  void LoadChest();

  float chestload_time = 0;
};

}  // namespace sb
