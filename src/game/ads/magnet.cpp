/*
 * Keeps the magnet's state in the player's record and runs the countdown of its free period.
 * Grants only write the end time and the flags. The countdown routine compares that end time with
 * the clock once a second, and clears the flags when it has passed or settles them when the magnet
 * is owned.
 */
#include "game/ads/magnet.h"

#include <fmt/format.h>

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/shop/currencies.h"

namespace sb {
namespace {

constexpr Data& data = Database::data;

void BeginFreePeriod(DateTime end) {
  data.MagneticItem_MaxTime = InCalendar(end);
  data.MagneticItem_Free = data.MagneticItem = true;
}

}  // namespace

void GrantMagnet(int minutes, std::string_view method) {
  const std::chrono::minutes length(minutes);
  if (data.MagneticItem_Free) {
    // A running period grows from its own end, so no time is lost: three minutes left and a grant
    // of five make eight.
    data.MagneticItem_MaxTime = InCalendar(data.MagneticItem_MaxTime + length);
  } else {
    BeginFreePeriod(Now() + length);
  }
  // The amount is reported in seconds, so five minutes count as 300.
  ReportCurrencyGet("magnet", minutes * 60, data.MagneticItem_MaxTime - Now(), method);
}

void OwnMagnet() {
  // Clearing the free flag ends the countdown's loop, so an expiry cannot switch off an owned
  // magnet.
  data.MagneticItem_Free = false;
  data.MagneticItem_Pay = data.MagneticItem = true;
}

// No ad watched gives 5 minutes, three give 20, five or more give 30.
int NextAdMagnetMinutes() { return 5 * (std::clamp(data.MagneticItem_WatchAD_Count, 0, 5) + 1); }
std::string NextAdMagnetTerm() { return fmt::format("freemagnet{}min", NextAdMagnetMinutes()); }

std::string CountdownText(double seconds) {
  // Fractions are cut off, not rounded: 59.9 seconds read "00 : 59".
  const auto whole = static_cast<int64_t>(seconds);
  const std::string hours = whole >= 3600 ? fmt::format("{:02} : ", whole / 3600) : "";
  return fmt::format("{}{:02} : {:02}", hours, whole / 60 % 60, whole % 60);
}

void FreeMagnetic::OnCreate() {
  // The switch is worked out anew here, so a magnet the player had toggled off is on again if it
  // is owned or free.
  data.MagneticItem = data.MagneticItem_Free || data.MagneticItem_Pay;
  FreeTiecket->SetActive(data.MagneticItem);
}

// A grant switches the magnet on too, so the mark follows the record and not only the switch.
void FreeMagnetic::OnLateUpdate() { MagnetToggle->SetActive(data.MagneticItem); }

void FreeMagnetic::StartTimer() {
  // The old routine goes first, so that only one writes the label. The new one reads the end time
  // afresh, which picks up a grant.
  countdown_.Stop();
  countdown_ = Run(MagneticTimer());
}

void FreeMagnetic::ToggleMagnetic() { data.MagneticItem = !data.MagneticItem; }

void FreeMagnetic::PurchaseMagnet() {
  countdown_.Stop();
  FreeTiecket->SetActive(true);
  FreeMagnetTimer->SetText("");
}

Routine FreeMagnetic::MagneticTimer() {
  while (data.MagneticItem_Free && !data.MagneticItem_Pay) {
    FreeTiecket->SetActive(true);
    const double left = TotalSeconds(data.MagneticItem_MaxTime - Now());
    // Exactly zero still shows "00 : 00". After Expire the free flag is down, so the loop ends at
    // its next check.
    if (left < 0) {
      Expire();
    } else {
      FreeMagnetTimer->SetText(CountdownText(left));
    }
    co_await RealSeconds(1);
  }
  if (!data.MagneticItem_Pay) co_return;
  FreeMagnetTimer->SetText("");
  // Reached whenever the magnet is owned, even if the loop never ran, so a free flag left over
  // from before the purchase is cleared here.
  OwnMagnet();
}

void FreeMagnetic::Expire() {
  FreeMagnetTimer->SetText("");
  data.MagneticItem_Free = data.MagneticItem = false;
  FreeTiecket->SetActive(false);
  Database::SaveData();
  ReportCurrencyCost("magnet", 0, 0, "endmagnet");
}

void OpenEvent::OnStart() {
  if (!data.FirstPlay) return;
  FirstUser_Panel->SetActive(true);
  FirstUser_Magnet();
  // Cleared and saved after the gift, so that later starts return at the top.
  data.FirstPlay = false;
  Database::SaveData();
}

void OpenEvent::FirstUser_Magnet() {
  // Unlike GrantMagnet, this replaces whatever end time was stored and reports nothing.
  BeginFreePeriod(Now() + std::chrono::minutes(15));
  FM->StartTimer();
  Sounds().PlayButtonSound();
  Warning->ShowTerm("getfreemagnet15min");
}

void GetFreeMagnetic::GetFree_Magnetic() {
  if (!data.MagneticItem_Free) BeginFreePeriod(data.MagneticItem_MaxTime);
}

}  // namespace sb
