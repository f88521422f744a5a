/*
 * Hands out clips at once and fills them in later on a worker thread. Get stores an empty clip and
 * queues an order for it; Work takes the orders one by one, and Make writes the samples into that
 * same shared clip. One mutex guards the map, the queue and the errors, but it is let go during
 * synthesis.
 */
#include "desktop/audio/clip_library.h"

#include <fmt/core.h>

#include <utility>

namespace sb {

std::filesystem::path FindScore(const std::filesystem::path& folder, std::string_view name) {
  // A recipe wins over a tune of the same name.
  for (const char* ending : {".sound", ".tune"}) {
    std::filesystem::path file = folder / (std::string(name) + ending);
    if (std::error_code error; std::filesystem::exists(file, error)) return file;
  }
  throw ScoreError(fmt::format("There is no sound '{}' in {}", name, folder.string()));
}

ClipLibrary::ClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (entry.path().extension() == ".sound") Get(entry.path().stem().string());
  }
  // Started last, when the effects are already queued.
  worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

std::shared_ptr<const Clip> ClipLibrary::Get(std::string_view name) {
  const std::lock_guard lock(mutex_);
  if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
  const auto clip = std::make_shared<Clip>();
  clips_.emplace(name, clip);
  // The newest order goes first, so a tune overtakes effects still waiting.
  orders_.push_front({std::string(name), clip});
  wake_.notify_one();
  return clip;
}

std::vector<std::string> ClipLibrary::TakeErrors() {
  const std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

void ClipLibrary::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The second test leaves the remaining orders unmade when the library is closing.
  while (wake_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
    const Order order = std::move(orders_.front());
    orders_.pop_front();
    lock.unlock();
    Make(order);
    lock.lock();
  }
}

void ClipLibrary::Make(const Order& order) {
  try {
    const std::filesystem::path file = FindScore(folder_, order.name);
    const Score score = ReadScore(file);
    // Done after the score has been read, so a broken tune does not push out the last good one,
    // and before synthesis, so the old samples can go first. A voice still playing the old tune
    // keeps it alive through its own pointer.
    if (file.extension() == ".tune") KeepTune(order.name);
    order.clip->samples = Synthesise(score);
  } catch (const ScoreError& error) {
    const std::lock_guard lock(mutex_);
    errors_.emplace_back(error.what());
  }
  // Set last, and after a failure too: the mixing thread reads the samples once it sees this, and
  // an empty clip counts as finished.
  order.clip->ready = true;
}

void ClipLibrary::KeepTune(const std::string& name) {
  const std::lock_guard lock(mutex_);
  clips_.erase(std::exchange(latestTune_, name));
}

}  // namespace sb
