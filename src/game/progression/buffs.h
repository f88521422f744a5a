// The timed buffs that the soul shop sells. They count game time and end with the scene.
#pragma once

#include <array>

#include "platform/world/object.h"

namespace sb {

class Label;

// In the order of the shop's offers.
enum TimedBuff {
  Buff_Magnetic,
  Buff_50hp,
  Buff_25hp,
  Buff_2_Power,
  Buff_4_Power,
  Buff_25_Cooltime,
  Buff_50_Cooltime,
};
inline constexpr int kTimedBuffCount = 7;

class CTRL_Buff final : public Component {
 public:
  struct Timer {
    Ref<Object> Icon;
    Ref<Label> text;
    bool on = false;
    // Seconds counted, and seconds granted.
    float Time = 0, MaxTime = 0;
  };

  // Multiplies every spell hit.
  float Buff_Power_Value = 1;
  // Multiplies the magnet's reach and pull.
  int Buff_Magnetic_Value = 1;
  std::array<Timer, kTimedBuffCount> timers;
  Ref<Object> SoulShop_Panel;

  // Starts the buff for `Data::Buff_MaxTime`, or lengthens a running one by as much.
  void Grant(TimedBuff buff);

 private:
  Routine Count(TimedBuff buff);
  void Begin(TimedBuff buff);
  void End(TimedBuff buff);
};

// "03:00", or "01:02:05" from an hour up.
std::string RemainingTimeText(float seconds);

}  // namespace sb
