// The whole game played from an empty data folder, as a patient new player would: through the first launch,
// each story stage tried again until it falls, with the gold and gems of every attempt spent at home on
// upgrades, the free spin taken and rewarded ads watched where they help; then the ending, and the endless
// stage for five minutes. Only taps and the joystick reach the game: the campaign reads the record and the
// world to decide, and writes neither. The same seed plays the same campaign.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "playtest/campaign_home.h"
#include "playtest/rig.h"

namespace sb {

// One try at a stage, from its scene's first frame to its last.
struct Attempt {
  int stage = 0;
  bool cleared = false;
  double seconds = 0;  // virtual
  int kills = 0;
  int deaths = 0;
};
nlohmann::ordered_json Describe(const Attempt& attempt);

class Campaign {
 public:
  static constexpr float kEndlessSeconds = 300;
  // A stage that has not fallen after this many attempts stands in the way.
  static constexpr int kMostAttempts = 80;
  // A player sits through an ad or two to get up again, not through a hundred.
  static constexpr int kRevivals = 2;

  explicit Campaign(Rig& rig);

  // Goes home if need be, prepares, and plays the furthest stage once; the endless one only after the
  // ending. Throws when anything stands in the way.
  Attempt Next();
  bool finished() const { return finished_; }

  // All of it: a line per attempt, and a last line for the end.
  void Play(std::ostream& lines);

 private:
  Rig& rig_;
  uint64_t seed_;
  int lastStage_ = 0, attemptsOnStage_ = 0;
  Lesson lesson_ = Lesson::None;
  bool finished_ = false;
};

}  // namespace sb
