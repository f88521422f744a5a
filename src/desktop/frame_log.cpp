/*
 * Times each presented picture and logs the ones worth knowing about. The first picture of a scene
 * is reported on its own and clears the recent history; later ones are compared with that history,
 * then added to it. A second set of measurements gathers across scenes until the periodic summary
 * prints and empties it. The counts of first-time work are taken and reset at each picture, so
 * they are charged to one picture only.
 */
#include "desktop/frame_log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "desktop/render/first_use.h"
#include "platform/services/services.h"

namespace sb {
namespace {

using Milliseconds = std::chrono::duration<float, std::milli>;

constexpr auto kSummaryEvery = std::chrono::seconds(10);
// Also how many frames a scene must show before any of them can be called slow against the median.
constexpr size_t kRecentFrames = 120;
// A frame stands out when it takes this many times the recent median, and longer than the target allows.
constexpr float kStandsOut = 2;
// First-time work below this is lost among the rest of a frame.
constexpr float kWorthTelling = 2;

// From the kernel's record of when this process began, which is earlier than anything it could note itself.
float MillisecondsSinceLaunch() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The process name stands in brackets and may hold spaces or brackets itself, so fields are
  // counted from the last closing one.
  const size_t after = line.rfind(')');
  if (after == std::string::npos) return 0;
  std::istringstream fields(line.substr(after + 2));
  std::string field;
  // The state is field 3 and the start time field 22.
  for (int i = 3; i < 22; ++i) fields >> field;
  unsigned long long ticks = 0;
  fields >> ticks;
  timespec booted{};
  // The kernel gives the start in clock ticks since boot, so the current time must count from boot
  // too. At 100 ticks a second, 500 ticks are 5 s; if it is now 5.3 s, the answer is 300 ms.
  clock_gettime(CLOCK_BOOTTIME, &booted);
  const double now = booted.tv_sec + booted.tv_nsec * 1e-9;
  return static_cast<float>((now - static_cast<double>(ticks) / sysconf(_SC_CLK_TCK)) * 1000);
}

std::string Describe(const FirstUse& made) {
  return fmt::format("{:.1f} ms of it making {} meshes, {} glyphs and {} pictures",
                     Milliseconds(made.spent).count(), made.meshes, made.glyphs, made.pictures);
}

// Takes a copy because the selection reorders it, and the caller's ring must keep its order. The
// position is rounded down: the median of 120 values is the one at index 59.
float Percentile(std::vector<float> values, float share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<float>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace

void FrameLog::Presented(const std::string& scene, Clock::time_point began, int targetRate) {
  if (!on_) return;
  const Clock::time_point now = Clock::now();
  const float work = Milliseconds(now - began).count();
  // The first picture has no earlier one to measure an interval from, so it only starts the
  // clocks.
  if (!std::exchange(anyShown_, true)) {
    summarised_ = now;
    LogInfo(fmt::format("frames: the first picture, of {}, {:.0f} ms after launch", scene,
                        MillisecondsSinceLaunch()));
  } else {
    intervals_.push_back(Milliseconds(now - lastShown_).count());
  }
  lastShown_ = now;
  const FirstUse made = std::exchange(firstUse, {});
  // A scene's first picture includes its loading, so it stays out of the work figures and the
  // median.
  if (scene != scene_) return Arrived(scene, now - began, made);
  // The budget is one frame at the target rate, 16.7 ms at 60. This has to come before Remember,
  // so that a frame isn't weighed against itself.
  TellIfSlow(work, made, 1000.f / static_cast<float>(std::max(targetRate, 1)));
  Remember(work);
  if (now - summarised_ >= kSummaryEvery) Summarise(now);
}

void FrameLog::TellIfSlow(float work, const FirstUse& made, float budget) const {
  const float since = std::chrono::duration<float>(Clock::now() - arrived_).count();
  if (Milliseconds(made.spent).count() >= kWorthTelling) {
    LogInfo(fmt::format("frames: {:.1f} ms in {} {:.2f} s after it began, {}", work, scene_, since,
                        Describe(made)));
  }
  const float median = Percentile(recentWork_, 0.5f);
  // Both limits must be passed: with a median of 6 ms and a budget of 16.7, a frame of 13 goes
  // unmentioned and one of 20 is logged.
  if (recentWork_.size() == kRecentFrames && work > kStandsOut * median && work > budget) {
    LogInfo(fmt::format("frames: {:.1f} ms in {} {:.2f} s after it began, against a median of {:.1f} ms",
                        work, scene_, since, median));
  }
}

void FrameLog::Remember(float work) {
  // Once full, the oldest entry is overwritten; the counter keeps growing and the remainder finds
  // the slot.
  if (recentWork_.size() < kRecentFrames)
    recentWork_.push_back(work);
  else
    recentWork_[recentNext_++ % kRecentFrames] = work;
  work_.push_back(work);
}

void FrameLog::Arrived(const std::string& scene, Clock::duration waited, const FirstUse& made) {
  // No scene yet means this is the very first picture, which has already been logged against the
  // launch.
  if (!scene_.empty()) {
    LogInfo(fmt::format("frames: {} shown {:.0f} ms after it was asked for, {}", scene,
                        Milliseconds(waited).count(), Describe(made)));
  }
  scene_ = scene;
  arrived_ = Clock::now();
  recentWork_.clear();
  recentNext_ = 0;
}

void FrameLog::Summarise(Clock::time_point now) {
  LogInfo(fmt::format(
      "frames: {} in {:.1f} s; interval p50 {:.1f} ms, p99 {:.1f} ms; work p50 {:.1f} ms, p99 {:.1f} ms",
      intervals_.size(), std::chrono::duration<float>(now - summarised_).count(),
      Percentile(intervals_, 0.5f), Percentile(intervals_, 0.99f), Percentile(work_, 0.5f),
      Percentile(work_, 0.99f)));
  intervals_.clear();
  work_.clear();
  summarised_ = now;
}

}  // namespace sb
