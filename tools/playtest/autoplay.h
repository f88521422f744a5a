// A bot that plays a run as a careful player would: it keeps clear of enemies and of red ground, walks to
// what they drop, and answers every panel, reviving when it can. It chooses by its own seeded dice, so the
// same seed plays the same game.
#pragma once

#include <optional>
#include <random>
#include <set>

#include "playtest/pilot.h"

namespace sb {

class Autoplay {
 public:
  explicit Autoplay(Pilot& pilot, uint64_t seed = 1) : pilot_(pilot), dice_(seed) {}

  // Plays for that many real seconds, or until the stage scene is left, the game quits or `done` comes true.
  // Returns whether it did.
  bool Play(float seconds, const std::function<bool()>& done = {});

  // From now on it revives at most that many times, then lets the run end; by default it always revives.
  void LimitRevivals(int count) { revivalsLeft_ = count; }

  // Every control it tapped, in order.
  const std::vector<std::string>& taps() const { return taps_; }

  // Taps the best answer to whatever panel is up; false when there is none.
  bool AnswerPanel();

 private:
  void SitThroughAd(std::string_view tapped);
  Vec2 Heading();

  Pilot& pilot_;
  std::mt19937_64 dice_;
  std::vector<std::string> taps_;
  float wander_ = 0;
  std::optional<int> revivalsLeft_;
  std::vector<std::string> lastControls_;
  std::string lastTap_;
  std::set<std::string> fruitless_;
};

}  // namespace sb
