/*
 * Runs the prize wheel from payment to prize. A press in RouletteTouch takes a free spin or gems,
 * calls Spin and saves; the release calls Brake. Roulette::OnUpdate turns the wheel and, once
 * braking, slows it until Stop snaps it to a sector, pays the prize and saves. The way of payment
 * is kept in DrawType from the spin to the prize report. Free spins are counted per gem colour,
 * and the colour in use follows the furthest stage.
 */
#include "game/shop/roulette.h"

#include "game/ads/magnet.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/shop/currencies.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr Data& data = Database::data;
constexpr std::string_view kMethod = "home_roulette";
constexpr float kStoppingSpeed = 0.15f;
constexpr float kHeldOpacity = 125.f / 255;
constexpr const char* kLevelNames[] = {"일천왕", "이천왕", "삼천왕", "사천왕"};

int GoldInPlaceOfMagnet() { return data.Stage * 3000; }

// Counts the spins of the colour in use, and gives 0 when there is no such colour.
int FreeSpins() {
  const GemColour* gems = StageGems();
  return gems ? data.*gems->freeSpins : 0;
}

void ReportPrize(Roulette::drawType paidWith, std::string_view id, AnalyticsValue amount) {
  Report("gt_roulette", {{"drawtype", paidWith == Roulette::drawType::Free ? "Free" : "Gem"},
                         {"rewardID", id},
                         {"reward_num", amount},
                         {"eventId", "gt_roulette"}});
}

void WinGold(double gold, Fadeout_Text& notice) {
  kCoins.Grant(gold, kMethod);
  notice.Show(N0(gold) + Translate("EarnGold"));
}

}  // namespace

void Roulette::OnEnable() {
  ScalePrizes(data.Stage);
  magnetText->SetText(N0(GoldInPlaceOfMagnet()));
  // The wheel shows gold in the magnet's place under the same flag that PayMagnet tests, so
  // picture and prize agree.
  MagnetIcon->SetActive(!data.MagneticItem_Pay);
  CoinIcon->SetActive(data.MagneticItem_Pay);
}

// The amounts shown are the fields that CheckRewards later pays. A factor of 3 gives 3,000, 15,000
// and 30,000.
void Roulette::ScalePrizes(int factor) {
  lowCoinText->SetText(N0(lowCoin = 1000.f * static_cast<float>(factor)));
  midCoinText->SetText(N0(midCoin = 5 * lowCoin));
  highCoinText->SetText(N0(highCoin = 10 * lowCoin));
}

// Takes no payment and does not test for a running spin; the caller does both first.
void Roulette::Spin(drawType paidWith) {
  DrawType = paidWith;
  speed = MaxSpeed;
  SetSpinning(true);
  Sounds().RouletteSound->Play();
}

// The exits are locked during a spin, so the player cannot leave by them before the prize is paid.
// Either way the brake is cleared, so a new spin starts at full speed.
void Roulette::SetSpinning(bool on) {
  startRoulette = on;
  breakRoulette = false;
  for (Button* exit : exits) exit->interactable = !on;
}

void Roulette::OnUpdate() {
  if (!startRoulette) return;
  float& angle = object().Need<Rect>().angle;
  // Wraps the angle into one turn, as the sector search expects: 350 with a speed of 25 becomes
  // 15.
  angle = std::fmod(angle + speed + 360, 360.f);
  if (!breakRoulette) return;
  AudioSource& sound = *Sounds().RouletteSound;
  sound.SetVolume(std::max(0.f, sound.volume() - soundspeed * Time::delta));
  // The random factor is below 1, so a positive speed keeps falling, yet the stopping place
  // varies. A speed of 10 drops to between 9.6 and 9.99 in one update.
  speed *= Chance().Float(0.96f, 0.999f);
  if (speed < kStoppingSpeed) Stop();
}

void Roulette::Stop() {
  SetSpinning(false);
  Sounds().RouletteSound->Stop();
  // Braking has faded the sound, so the volume is restored for the next spin.
  Sounds().RouletteSound->SetVolume(1);
  CheckRewards(ResetPossition());
  // The prize is the player's from the moment it shows, whatever ends the game before the wheel is closed.
  Database::SaveData();
}

// Needs kSectors sorted by upTo. An angle equal to a sector's upTo still belongs to that sector,
// and one beyond the last wraps to index 0. The result counts from 1.
int Roulette::ResetPossition() {
  float& angle = object().Need<Rect>().angle;
  if (angle == 0) return -1;
  // Past the last sector's end, the first begins again.
  const size_t index =
      (std::ranges::lower_bound(kSectors, angle, {}, &Sector::upTo) - kSectors) % std::size(kSectors);
  angle = kSectors[index].snappedTo;
  return static_cast<int>(index) + 1;
}

void Roulette::CheckRewards(int Reward) {
  // Sector numbers start at 1; the -1 for an angle of 0 ends here without a prize.
  if (Reward < 1 || Reward > std::ssize(kSectors)) return;
  switch (const Sector& sector = kSectors[Reward - 1]; sector.prize) {
    case Prize::LowCoin: return PayGold(lowCoin);
    case Prize::MidCoin: return PayGold(midCoin);
    case Prize::HighCoin: return PayGold(highCoin);
    case Prize::Magnet: return PayMagnet();
    case Prize::FreeSpin: return PayFreeSpin();
    case Prize::Gems: return PayGems(sector.gems);
    case Prize::Nothing: return PayNothing();
  }
}

void Roulette::PayGold(float gold) {
  WinGold(gold, *Info_Alram);
  Sounds().Coin->Play();
  ReportPrize(DrawType, "Coin", gold);
}

void Roulette::PayMagnet() {
  if (data.MagneticItem_Pay) {
    Sounds().Coin2Sound->Play();
    WinGold(GoldInPlaceOfMagnet(), *Info_Alram);
  } else {
    GrantMagnet(kMagnetMinutes, kMethod);
    Info_Alram->ShowTerm("getfreemagnet15min");
  }
  Sounds().Protect->Play();
  ReportPrize(DrawType, "FreeMagnet", data.MagneticItem_Pay ? "3000 Gold" : "15min");
}

void Roulette::PayFreeSpin() {
  // Gems clamps the stage, so a field is found even below stage 1.
  ++(data.*Gems(data.Stage).freeSpins);
  Info_Alram->ShowTerm("무료 기회를 획득했습니다.");
  Sounds().Retry->Play();
  ReportPrize(DrawType, "FreeSpin", 1);
}

void Roulette::PayGems(int count) {
  static constexpr const char* kColourWords[] = {"파란", "녹색", "노란", "빨간", "보라색"};
  const GemColour& gems = Gems(data.Stage);
  gems.Grant(count, kMethod);
  // The inner parentheses make a std::string first, as two character pointers cannot be added. For
  // 30 blue gems the term is "파란 보석 30개를 획득했습니다."
  Info_Alram->ShowTerm(kColourWords[gems.number - 1] + (" 보석 " + std::to_string(count)) +
                       "개를 획득했습니다.");
  Sounds().Gem->Play();
  ReportPrize(DrawType, "Gem", count);
}

void Roulette::PayNothing() {
  Info_Alram->Show(Translate("꽝") + "!!");
  Sounds().Fail->Play();
  ReportPrize(DrawType, "NoReward", 0);
}

void RouletteTouch::OnPress(const Finger&) {
  if (Roulette->spinning()) return Warning->ShowTerm("이미 룰렛이 회전중입니다.");
  const GemColour* gems = StageGems();
  if (!gems) return;
  // Free spins go before gems. Spend does not test the balance, so the price is checked in the
  // branch that leads to it.
  if (FreeSpins() > 0) {
    --(data.*gems->freeSpins);
    Roulette->Spin(Roulette::drawType::Free);
  } else if (gems->balance.Get() >= kPrice) {
    gems->Spend(kPrice, "roulette");
    Roulette->Spin(Roulette::drawType::Gem);
  } else {
    return Warning->ShowTerm(gems->shortageTerm);
  }
  // Paid for at once, so that a spin cannot be had again by ending the game before the wheel stops.
  Database::SaveData();
  object().Need<Rect>().opacity = kHeldOpacity;
}

void RouletteTouch::OnRelease() {
  object().Need<Rect>().opacity = 1;
  Roulette->Brake();
}

void RouletteTouch::OnUpdate() {
  const int spins = FreeSpins();
  Pay->SetActive(spins <= 0);
  Free->object().SetActive(spins > 0);
  Free->SetText("FREE (" + std::to_string(spins) + ")");
}

void Notify_FreeRoulette::OnUpdate() { Notify_Icon->SetActive(FreeSpins() > 0); }

void GemLable_Roulette::OnUpdate() {
  protectText->SetText(kLevelNames[level_]);
  for (Image* image : ButtonIcon) image->icon = Gems(level_ + 1).icon;
  // Levels 0 to 3 scale the prizes by 1, 2, 4 and 8, so level 2 makes the low prize 4,000.
  Roulette->ScalePrizes(1 << level_);
}

void GemLable_Roulette::Turn(int steps) {
  if (Roulette->spinning()) return;
  Sounds().PlayButtonSound();
  constexpr int kLevels = std::size(kLevelNames);
  // Adding kLevels keeps a step back from going negative: from level 0, -1 gives (0 - 1 + 4) % 4 =
  // 3.
  level_ = (level_ + steps + kLevels) % kLevels;
}

void FreeRoulette::Add_FreeRoulette() { ++data.FreeSpin_Level1; }

}  // namespace sb
