// A monkey at the controls: random taps, drags, back keys and trips to the background for as many virtual
// minutes as asked, launching the game again whenever it quits, with a `Watch` on every launch. Between its
// pranks it lets the bot play a while, so that it reaches the runs and not only the home screen. The same
// seed plays the same game.
#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <set>

#include "playtest/rig.h"

namespace sb {

class Monkey {
 public:
  // What the monkey has done so far, over all launches.
  struct Tally {
    explicit Tally(uint64_t seed) : dice(seed) {}
    void Remember(std::string move);

    std::mt19937_64 dice;
    double minutes = 0, minutesInRuns = 0;
    int taps = 0, launches = 0;
    std::set<std::string> scenes;
    std::deque<std::string> lately;  // the last moves of this launch
  };

  // Unless the options name a data folder, it plays in a temporary one. A record in `save` goes into the
  // folder before the first launch.
  explicit Monkey(Rig::Options options, const std::filesystem::path& save = {});

  // Where to draw the screen as it stood when a fault was found; empty: nowhere.
  std::filesystem::path faultShot;

  // Throws std::runtime_error on a fault, saying what and where and what the monkey did last.
  void Play(double minutes);

  // `minutes`, `taps`, `scenes` (the names visited), `launches` and `minutesInRuns`.
  nlohmann::json Report() const;

 private:
  Rig::Options options_;
  std::optional<TemporaryFolder> temporary_;
  Tally tally_;
};

}  // namespace sb
