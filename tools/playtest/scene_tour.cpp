/*
 * Goes round a fixed cycle of scenes until enough scene changes have been counted, sampling
 * resident memory on the way. The count comes from a subscription to the world's event, not from
 * the loop, so changes that the game makes by itself also bring the end nearer. Drawing, when
 * asked for, hangs on the pilot's frame event, and a quit is turned into an exception.
 */
#include "playtest/scene_tour.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/world/time.h"
#include "playtest/autoplay.h"
#include "playtest/memory.h"
#include "playtest/rig.h"

namespace sb {
namespace {

// A player's way through the game, home between the runs.
constexpr std::string_view kTour[] = {
    "Logo",        "Intro",       "Opening",   "HomeScene",   "Stage1",      "After1Stage", "HomeScene",
    "Stage2",      "After2Stage", "HomeScene", "Stage3",      "After3Stage", "HomeScene",   "Stage4",
    "After4Stage", "HomeScene",   "Stage5",    "After5Stage", "HomeScene",   "Stage6",      "HomeScene",
};

class Tour {
 public:
  Tour(Rig& rig, const TourOptions& options)
      : rig_(rig),
        options_(options),
        bot_(rig.pilot(), rig.seed()),
        counting_(rig.world().onSceneChange.Subscribe([this] { ++changes_; })) {
    if (options.draw) drawing_ = rig.pilot().onFrame.Subscribe([this] { rig_.Draw(); });
  }

  nlohmann::json Run() {
    std::optional<double> firstRssMb;
    nlohmann::json rounds = nlohmann::json::array();
    for (size_t step = 0; changes_ < options_.changes; ++step) {
      Visit(kTour[step % std::size(kTour)]);
      if (!firstRssMb) firstRssMb = ResidentMb();
      // The cycle has 21 entries, so samples fall after steps 20, 41 and so on; a round cut short
      // by the count leaves none.
      if ((step + 1) % std::size(kTour) == 0) rounds.push_back(Round());
    }
    return {{"changes", changes_},           {"scenes", visited_},
            {"firstRssMb", *firstRssMb},     {"lastRssMb", ResidentMb()},
            {"peakRssMb", PeakResidentMb()}, {"roundRssMb", rounds}};
  }

 private:
  void Visit(std::string_view scene) {
    rig_.pilot().Scene(scene);
    visited_.emplace(scene);
    // A run is played; anything else runs by itself, as for a player who only watches.
    const double start = Time::realNow;
    bot_.Play(options_.stay);
    // The bot may stop early, so the rest of the stay is waited out: after 0.5 s of play in a stay
    // of 2, that is 1.5 s more.
    rig_.pilot().Wait(options_.stay - static_cast<float>(Time::realNow - start));
    if (rig_.world().quitRequested()) throw std::runtime_error(fmt::format("the game quit in \"{}\"", scene));
  }

  double Round() {
    const double resident = ResidentMb();
    fmt::print(stderr, "scenes: {} changes, {:.1f} MB resident\n", changes_, resident);
    return resident;
  }

  Rig& rig_;
  TourOptions options_;
  Autoplay bot_;
  int changes_ = 0;
  std::set<std::string> visited_;
  Subscription counting_, drawing_;
};

}  // namespace

nlohmann::json TourScenes(Rig& rig, const TourOptions& options) { return Tour(rig, options).Run(); }

}  // namespace sb
