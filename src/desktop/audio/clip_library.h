// Finds clips by name and synthesises them on a thread of its own.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

#include "desktop/audio/mixing_desk.h"

namespace sb {

// The recipe or tune of that name. Throws `ScoreError` if there is neither.
std::filesystem::path FindScore(const std::filesystem::path& folder, std::string_view name);

// Effects are all made at the start and kept. A tune takes megabytes, so it is made when it is asked for,
// ahead of anything else, and only the latest is kept.
class ClipLibrary {
 public:
  explicit ClipLibrary(std::filesystem::path folder);

  // Never waits. The clip may not be ready yet; one that cannot be made turns out empty.
  std::shared_ptr<const Clip> Get(std::string_view name);
  // What went wrong since the last call; each broken clip is told of once.
  std::vector<std::string> TakeErrors();

 private:
  struct Order {
    std::string name;
    std::shared_ptr<Clip> clip;
  };

  void Work(const std::stop_token& stop);
  void Make(const Order& order);
  void KeepTune(const std::string& name);

  const std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips_;
  std::deque<Order> orders_;
  std::string latestTune_;
  std::vector<std::string> errors_;
  std::jthread worker_;  // last, so that it ends before the rest goes
};

}  // namespace sb
