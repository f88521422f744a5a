/*
 * Applies a buff, counts it down in a routine of its own and takes it back. Grant starts Count and
 * then calls Begin, which multiplies the buff's factors into the shared values; Count calls End
 * when the time is up or a refill has been used.
 */
#include "game/progression/buffs.h"

#include <fmt/core.h>

#include "game/core/database.h"
#include "game/core/wait_yield.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "platform/ui/graphics.h"

namespace sb {
namespace {

struct Effect {
  int magnet = 1;
  // The share of her hit points below which they are refilled, once.
  double refillBelow = 0;
  float power = 1;
  float cooltime = 1;
};
// Indexed by TimedBuff, so the entries must keep the enum's order; the assertion below checks only
// their number.
constexpr Effect kEffects[] = {
    {.magnet = 2}, {.refillBelow = 0.5}, {.refillBelow = 0.25}, {.power = 2},
    {.power = 4},  {.cooltime = 0.75f},  {.cooltime = 0.5f},
};
static_assert(std::size(kEffects) == kTimedBuffCount);

bool Refill(double below) {
  PlayerCtrl& player = ThePlayer<PlayerCtrl>();
  // With 200 hit points at most and a share of 0.5, she is refilled at 99 but not at 100. The
  // default share of 0 refuses as long as her hit points aren't negative.
  if (player.PlayerCurHP() >= player.PlayerMaxHP * below) return false;
  player.SetPlayerCurHP(player.PlayerMaxHP);
  return true;
}

}  // namespace

void CTRL_Buff::Grant(TimedBuff buff) {
  Timer& timer = timers[buff];
  if (timer.on) {
    timer.MaxTime += Database::data.Buff_MaxTime;
    return;
  }
  timer.on = true;
  Run(Count(buff));
  // After the routine's first step, which therefore counts for nothing.
  timer.MaxTime = Database::data.Buff_MaxTime;
  timer.Time = 0;
  Begin(buff);
}

// Without the magnet itself, its buff stops counting and holds for the rest of the scene.
Routine CTRL_Buff::Count(TimedBuff buff) {
  Timer& timer = timers[buff];
  while (buff != Buff_Magnetic || Database::data.MagneticItem) {
    timer.Icon->SetActive(true);
    timer.Time += 1;
    co_await WaitYield::WaitForSeconds(1);
    const float left = timer.MaxTime - timer.Time;
    if (left > 0) timer.text->SetText(RemainingTimeText(left));
    if (left <= 0 || Refill(kEffects[buff].refillBelow)) co_return End(buff);
  }
}

void CTRL_Buff::Begin(TimedBuff buff) {
  const Effect& effect = kEffects[buff];
  Buff_Magnetic_Value *= effect.magnet;
  // Factors stack: both power buffs together give 8, and the end of the double one leaves 4.
  Buff_Power_Value *= effect.power;
  ThePlayer<PlayerCtrl>().BaseAttackSpeed *= effect.cooltime;
}

void CTRL_Buff::End(TimedBuff buff) {
  const Effect& effect = kEffects[buff];
  timers[buff].on = false;
  timers[buff].Icon->SetActive(false);
  Buff_Magnetic_Value /= effect.magnet;
  Buff_Power_Value /= effect.power;
  if (effect.cooltime == 1) return;
  const TimedBuff other = buff == Buff_25_Cooltime ? Buff_50_Cooltime : Buff_25_Cooltime;
  // Set outright, with 1 as the value without buffs. When both run the value is 0.375, and the end
  // of the 0.75 buff leaves 0.5.
  ThePlayer<PlayerCtrl>().BaseAttackSpeed = timers[other].on ? kEffects[other].cooltime : 1;
}

std::string RemainingTimeText(float seconds) {
  // Fractions are cut off, so 59.9 seconds read 00:59.
  const int whole = static_cast<int>(seconds), hours = whole / 3600;
  const std::string rest = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
  return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

}  // namespace sb
