// What the monkey looks for while it plays: a number that is not finite, a negative balance, an object queued
// twice in a pool, a save that does not load back equal, a paused game with nothing to tap, and a run that
// cannot go on. `Look` throws std::runtime_error on the first it finds, saying what and where.
#pragma once

#include <fmt/core.h>

#include <filesystem>

#include "game/core/data.h"
#include "playtest/pilot.h"

namespace sb {

class Watch {
 public:
  // Long enough for any panel to pop in, and for the stand-in ad to close.
  static constexpr double kPatience = 15;
  // A boss with a thick hide or a long story moment still shows some change within this.
  static constexpr double kStillness = 180;
  // Panels answered at random may keep a run paused a while, but the bot answers them too.
  static constexpr double kLongPause = 600;

  Watch(const Pilot& pilot, const std::filesystem::path& dataFolder)
      : pilot_(pilot), saveFile_(dataFolder / "TempUser_DATA") {}

  // `now` counts virtual seconds of this launch, whatever the world's clock does.
  void Look(double now);
  // For the launch's last look, once its quit steps have run: the file holds the record as it stands.
  void LookAtLastSave() const;

 private:
  // Something that should hold, and may fail for a while, but not for longer than `patience`.
  class Condition {
   public:
    explicit Condition(double patience) : patience_(patience) {}
    // Throws the complaint, given the seconds it has failed, once it has failed too long.
    void Expect(bool holds, double now, fmt::format_string<double> complaint);

   private:
    double patience_, since_ = -1;
  };

  void LookAtNumbers() const;
  void LookAtPools() const;
  void LookAtSave();
  void LookForDeadEnds(double now);
  void LookForProgress(double now);

  const Pilot& pilot_;
  std::filesystem::path saveFile_;
  std::string lastSave_;
  Condition stuck_{kPatience}, fallen_{kPatience}, slowRun_{kStillness}, pausedRun_{kLongPause};
  std::string progress_;
  double stillSince_ = 0;
};

// A record that reads back as something else, or not at all; empty when it comes back equal.
std::string WhatDoesNotLoadBack(const Data& data);

}  // namespace sb
