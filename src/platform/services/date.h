// Local calendar dates and times, exact to 100 ns.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sb {

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<TimeSpan>;

// The first moment of year 1, and the last of year 9999: the dates that the form below holds.
inline constexpr DateTime kZeroDate{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
inline constexpr DateTime kLastDate{std::chrono::local_days{std::chrono::year{10000} / 1 / 1} - TimeSpan(1)};

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

int DayOfMonth(DateTime date);

// "2026-12-26T17:42:30.0000000", and back. Reading takes years of five digits too, as far as year 20000.
std::string FormatDate(DateTime date);
std::optional<DateTime> ParseDate(std::string_view text);

// The time left until `end`, of a wait that is never set to end more than `longest` ahead. An end further
// ahead than that comes of a clock put back, and then the wait counts as over.
inline TimeSpan TimeLeft(DateTime end, DateTime now, TimeSpan longest) {
  const TimeSpan left = end - now;
  return left > longest ? TimeSpan::zero() : left;
}

// [-][d.]hh:mm:ss[.fffffff]
std::string FormatSpan(TimeSpan span);

}  // namespace sb
