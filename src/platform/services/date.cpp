#include "platform/services/date.h"

#include <fmt/core.h>

#include <algorithm>

namespace sb {

using namespace std::chrono;

int DayOfMonth(DateTime date) { return static_cast<int>(unsigned{year_month_day(floor<days>(date)).day()}); }

std::string FormatDate(DateTime date) {
  const year_month_day day(floor<days>(date));
  const hh_mm_ss time(date - floor<days>(date));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int{day.year()}, unsigned{day.month()},
                     unsigned{day.day()}, time.hours().count(), time.minutes().count(),
                     time.seconds().count(), time.subseconds().count());
}

// The fraction may be shorter than seven digits, or left out. The year may have a fifth digit, as an earlier
// build could write it; one past 20000 is taken for 20000, well within the reach of the ticks.
std::optional<DateTime> ParseDate(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00T00:00:00.0000000";
  constexpr size_t kWholeSeconds = 19;
  const size_t more = text.find('-') == 5 ? 1 : 0;  // digits of the year beyond four
  if (text.size() < kWholeSeconds + more || text.size() > kForm.size() + more) return std::nullopt;
  const std::string full = std::string(text).append(kForm.substr(text.size() - more));
  const auto form = [&](size_t i) { return i < more ? '0' : kForm[i - more]; };
  for (size_t i = 0; i < full.size(); ++i) {
    if (form(i) == '0' ? full[i] < '0' || full[i] > '9' : full[i] != form(i)) return std::nullopt;
  }
  const auto number = [&](size_t at, size_t digits) { return std::stoi(full.substr(at + more, digits)); };
  const year_month_day day =
      year(std::min(std::stoi(full.substr(0, 4 + more)), 20000)) / number(5, 2) / number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (!day.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return local_days(day) + hours(hour) + minutes(minute) + seconds(second) + TimeSpan(number(20, 7));
}

std::string FormatSpan(TimeSpan span) {
  const days whole = floor<days>(abs(span));
  const hh_mm_ss time(abs(span) - whole);
  const auto fraction = time.subseconds().count();
  return fmt::format("{}{}{:02}:{:02}:{:02}{}", span < TimeSpan::zero() ? "-" : "",
                     whole.count() ? fmt::format("{}.", whole.count()) : "", time.hours().count(),
                     time.minutes().count(), time.seconds().count(),
                     fraction ? fmt::format(".{:07}", fraction) : "");
}

}  // namespace sb
