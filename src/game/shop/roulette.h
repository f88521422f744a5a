// The prize wheel. It turns while its button is held, brakes when it is let go, and pays the sector it stops
// on. It saves nothing itself.
#pragma once

#include "game/core/notices.h"
#include "platform/ui/controls.h"

namespace sb {

enum class Prize { MidCoin, Magnet, FreeSpin, Gems, HighCoin, LowCoin, Nothing };

// The wheel is on a sector while its clockwise angle is above the sector before's `upTo` and at most its own.
struct Sector {
  float upTo;
  float snappedTo;
  Prize prize;
  int gems = 0;
};

inline constexpr Sector kSectors[] = {
    {23.5f, 0, Prize::MidCoin},      {68.5f, 45, Prize::Magnet},      {113.8f, 90, Prize::FreeSpin},
    {158.5f, 135, Prize::Gems, 500}, {203.5f, 180, Prize::HighCoin},  {248.3f, -135, Prize::LowCoin},
    {293.5f, -90, Prize::Nothing},   {338.5f, -45, Prize::Gems, 200},
};

// On the rect that turns.
class Roulette final : public Component {
 public:
  enum class drawType { Free, Gem };
  static constexpr int kMagnetMinutes = 15;

  float MaxSpeed = 20;  // degrees a frame
  float soundspeed = 0.3f;
  float lowCoin = 1000, midCoin = 5000, highCoin = 10000;
  Ref<Label> lowCoinText, midCoinText, highCoinText;
  // The magnet's sector pays gold to a player who owns the magnet.
  Ref<Object> MagnetIcon, CoinIcon;
  Ref<Label> magnetText;
  Ref<Fadeout_Text> Info_Alram;
  // Off during a spin, so that a paid spin is not left without its prize.
  std::vector<Ref<Button>> exits;

  bool spinning() const { return startRoulette; }
  void Spin(drawType paidWith);
  void Brake() { breakRoulette = startRoulette; }
  // The three gold prizes are 1,000, 5,000 and 10,000 times this.
  void ScalePrizes(int factor);

  // Snaps the wheel to its sector and returns that, from 1; or -1 at an angle of exactly 0.
  int ResetPossition();
  void CheckRewards(int Reward);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Stop();
  void SetSpinning(bool on);

  void PayGold(float gold);
  void PayMagnet();
  void PayFreeSpin();
  void PayGems(int count);
  void PayNothing();

  float speed = 0;
  bool startRoulette = false;
  bool breakRoulette = false;
  drawType DrawType = drawType::Free;
};

// The spin button. A spin costs a free spin of the colour in use, or else gems.
class RouletteTouch final : public Control {
 public:
  static constexpr int kPrice = 300;

  Ref<sb::Roulette> Roulette;
  Ref<Fadeout_Text> Warning;
  Ref<Object> Pay;
  Ref<Label> Free;

 private:
  void OnPress(const Finger&) override;
  void OnRelease() override;
  void OnUpdate() override;
};

class Notify_FreeRoulette final : public Component {
 public:
  Ref<Object> Notify_Icon;

 private:
  void OnUpdate() override;
};

// For testing: chooses among four levels of gold prizes, each twice the last, whatever the stage.
class GemLable_Roulette final : public Component {
 public:
  std::vector<Ref<Image>> ButtonIcon;
  Ref<Label> protectText;
  Ref<sb::Roulette> Roulette;

  void RightButton() { Turn(1); }
  void LeftButton() { Turn(-1); }

 private:
  void OnUpdate() override;
  void Turn(int steps);

  int level_ = 0;
};

// For testing: one more blue spin.
class FreeRoulette final : public Component {
 public:
  void Add_FreeRoulette();
};

}  // namespace sb
