// Labels and pictures that follow the balances and the gem colour in use. Each works on its own object.
#pragma once

#include "game/core/database.h"
#include "game/shop/currencies.h"
#include "platform/ui/graphics.h"

namespace sb {

class BalanceText : public Component {
 public:
  explicit BalanceText(const Currency& currency) : currency_(currency) {}

 private:
  void OnEnable() override;

  const Currency& currency_;
};

struct Coin_Text final : BalanceText {
  Coin_Text() : BalanceText(kCoins) {}
};

struct Soul_Text final : BalanceText {
  Soul_Text() : BalanceText(kSouls) {}
};

// The balance of the colour in use.
class StageGemText : public Component {
  void OnEnable() override;
  void Update_GemText();
};

// The home scene's gem counter. At its start it turns the gems of outgrown colours into the colour in use.
class Gem_Text final : public StageGemText {
  void OnStart() override { ConvertGem(); }
  static void ConvertGem();
};

// Fixes the colour in which upgrades are priced, each time it is shown.
class GemLable final : public Component {
 public:
  std::vector<Ref<Image>> ButtonIcon;

  // Blue until one has been shown.
  static const GemColour& Colour() { return Gems(level_); }

 private:
  void OnEnable() override;

  static constexpr int& level_ = Database::launch.pricedGemColour;
};

class Gem_Img final : public Component {
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
};
using ChangeGemIcon = Gem_Img;
using Roulette_Gem_Img = Gem_Img;

// Shows the one of five pictures that has the colour in use.
class Shop_Gem_Img final : public Component {
 public:
  Ref<Object> Level[GemColour::kCount];

 private:
  void OnEnable() override;
};

// The name of the colour in use.
class ChangeTitle final : public Component {
  void OnEnable() override;
};

// What `value` gem pick-ups are worth.
class GemValue final : public Component {
 public:
  explicit GemValue(int pickUps) : value(pickUps) {}

  int value;

 private:
  void OnEnable() override;
};

}  // namespace sb
