// With --debug, logs how long the game keeps the player waiting: launch to the first picture, a scene's
// request to its first picture, any frame that takes far longer than its neighbours, and every ten seconds
// the spread of the intervals between pictures. Without it, does nothing.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace sb {

struct FirstUse;

class FrameLog {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameLog(bool on) : on_(on) {}

  // After each picture is presented: `began` is when that frame's work started, `scene` what it showed.
  void Presented(const std::string& scene, Clock::time_point began, int targetRate);

 private:
  void Arrived(const std::string& scene, Clock::duration waited, const FirstUse& made);
  void TellIfSlow(float work, const FirstUse& made, float budget) const;
  void Remember(float work);
  void Summarise(Clock::time_point now);

  bool on_;
  bool anyShown_ = false;
  std::string scene_;
  Clock::time_point arrived_, lastShown_, summarised_;
  std::vector<float> work_, intervals_;  // milliseconds, since the last summary
  std::vector<float> recentWork_;        // milliseconds, a ring of the latest frames
  size_t recentNext_ = 0;
};

}  // namespace sb
