// The collectors: each grants its pickup's reward to a living player who touches it, and returns it to its
// pool.
#pragma once

#include "game/progression/magnetic_item.h"

namespace sb {

// For what must have landed. The touch has to begin after the landing, unless the magnet is on: that holds
// the item on the player, so that no new touch could ever begin.
class LandedCollector : public Component {
  void OnCreate() override { MGItem = object().Need<MagneticItem>(); }
  void OnContactBegin(Object& other) override;
  void OnContactStay(Object& other) override;
  virtual void Collect() = 0;

  Ref<MagneticItem> MGItem;
};

class Coin final : public LandedCollector {
 public:
  // "Bronze", "Silver" or "Gold".
  explicit Coin(std::string_view metal) : metal_(metal) {}

 private:
  void Collect() override;
  std::string_view metal_;
};

class Gem final : public LandedCollector {
 public:
  explicit Gem(const GemColour& colour) : colour_(colour) {}

 private:
  void Collect() override;
  const GemColour& colour_;
};

// Heals a tenth; at full health it raises the maximum instead.
class HP_Bottle final : public LandedCollector {
  void Collect() override;
};

// A soul carries both of these, and the one that is enabled collects it, landed or not.
class Exp_Bottle final : public Component {
 public:
  float exp = 2;

 private:
  void OnContactStay(Object& other) override;
};

// Counts towards no run total.
class EnemySoul final : public Component {
 public:
  float exp = 2;

 private:
  void OnContactBegin(Object& other) override;
};

// A soul worth `exp` over that point of the ground: thrown, for `Exp_Bottle`, or still, for `EnemySoul`.
void ThrowSoul(Vec3 from, Vec2 offset, float speed, float exp);
void LaySoul(Vec3 at, float exp);

Color TextColourOf(const GemColour& colour);
// Floats over the player's head.
void ShowPickupText(std::string text, Color color);

}  // namespace sb
