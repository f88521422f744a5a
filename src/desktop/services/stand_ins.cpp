/*
 * Serves web requests, remote settings and a social service from local data. Web and social
 * callbacks go through an outbox, so they do not run inside the call that asked. The social part
 * keeps scores and a saved copy as JSON files, and touches them only once sign-in has been
 * delivered. A file it can read but not use is set aside before a new one is written.
 */
#include "desktop/services/stand_ins.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "game/ads/interstitial_policy.h"
#include "game/core/data.h"

namespace sb {
namespace {

constexpr std::string_view kBoardsFile = "leaderboards.json";
constexpr std::string_view kCopyFile = "cloud_save.json";

using Json = nlohmann::json;

// Far deeper than the files' own shape, and far short of what would exhaust the stack of a writer.
constexpr int kDeepest = 32;

// What keeps the bytes from being a record, if anything.
std::string RecordProblem(std::string_view bytes) {
  std::string problem;
  return Deserialize(bytes, &problem) ? "" : problem;
}

// There is no conversion: a value held as another type gives the fallback, just as a missing key
// does.
template <class T>
T ValueOr(const Configuration::RemoteValues& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second)
                                                                           : fallback;
}

}  // namespace

// The path is ignored, so each request gets the same default-built data as its body.
void BundledHttp::Get(std::string /*path*/, std::function<void(const Answer&)> done) {
  outbox_.Post([done] { done({.body = Serialize(Interstitial_Data())}); });
}

float LocalRemoteConfig::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(values_, key, fallback);
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(values_, key, std::string(fallback));
}

void LocalSocial::SignIn(std::function<void(bool)> done) {
  outbox_.Post([this, done] {
    // Set on delivery and not when asked, so a score reported in between is refused. It precedes
    // the callback, which may therefore use the service already.
    signedIn_ = canSignIn_;
    done(signedIn_);
  });
}

void LocalSocial::ReportScore(std::string board, int64_t score, std::function<void(bool)> done) {
  // The file is written right away and only the answer waits. Without sign-in the file is not even
  // read.
  const bool kept = signedIn_ && KeepBestScore(board, score);
  if (done) outbox_.Post(std::bind_front(done, kept));
}

void LocalSocial::SaveCopy(std::string bytes, std::function<void(bool)> done) {
  // The bytes are stored unchecked; LoadCopy does the checking. Unlike in ReportScore, `done` must
  // hold a function.
  outbox_.Post(std::bind_front(done, signedIn_ && Store(kCopyFile, bytes)));
}

void LocalSocial::LoadCopy(std::function<void(std::optional<std::string>)> done) {
  std::optional<std::string> copy;
  // The first read checks the file and may set it aside. The second fetches the raw bytes, so the
  // caller gets what was saved and not a rewritten parse.
  if (signedIn_ && ReadObject(kCopyFile, RecordProblem)) copy = files_.Read(kCopyFile).bytes;
  outbox_.Post(std::bind_front(done, std::move(copy)));
}

std::optional<Json> LocalSocial::ReadObject(std::string_view name,
                                            std::string (*problemOf)(std::string_view)) {
  const Files::Content content = files_.Read(name);
  if (content.missing) return std::nullopt;
  if (content.unreachable) {
    // Such as a named pipe: what it holds was never seen, so it is not for the game to move.
    LogError(fmt::format("The social service cannot use {}; it is left as it is", content.error));
    return std::nullopt;
  }
  int deepest = 0;
  // Refusing a value only drops it from the result, so the depth is noted too: the file is then
  // rejected as a whole, not accepted with a piece missing.
  const auto measure = [&](int depth, Json::parse_event_t, Json&) {
    deepest = std::max(deepest, depth);
    return depth <= kDeepest;
  };
  Json json = content.bytes ? Json::parse(WithinDoubles(*content.bytes), measure, false) : Json();
  // The first problem found counts. The caller's own check comes last, so it sees only bytes that
  // parsed as an object of limited depth.
  std::string problem = !content.bytes       ? content.error
                        : deepest > kDeepest ? fmt::format("it is nested more than {} deep", kDeepest)
                        : !json.is_object()  ? "it is not a JSON object"
                        : problemOf          ? problemOf(*content.bytes)
                                             : "";
  if (problem.empty()) return json;
  const Files::Moved moved = files_.SetAside(name);
  LogError(moved.error.empty() ? fmt::format("The social service cannot use {}: {}; it is set aside as {}",
                                             name, problem, moved.to)
                               : fmt::format("The social service cannot use {}: {}; nor set it aside: {}",
                                             name, problem, moved.error));
  return std::nullopt;
}

bool LocalSocial::KeepBestScore(const std::string& board, int64_t score) {
  std::optional<Json> read = ReadObject(kBoardsFile);
  // A damaged file that was set aside now reads as missing, so a fresh one may start. One that
  // could not be moved or reached is still there, and the score is refused.
  if (!read && !files_.Read(kBoardsFile).missing) return false;  // never written over while it is there
  Json boards = read.value_or(Json::object());
  Json& best = boards[board];
  // A new board starts as null and takes the score. With 900 stored, a report of 700 leaves 900
  // and still counts as kept.
  if (!best.is_number_integer() || best < score) best = score;
  return Store(kBoardsFile, boards.dump(2) + '\n');
}

bool LocalSocial::Store(std::string_view name, std::string_view bytes) {
  std::error_code seenByTheWrite;
  // The write puts its temporary file in this folder, so the folder must exist first. A failure
  // here shows up as the write's own error.
  std::filesystem::create_directories(files_.folder(), seenByTheWrite);
  const std::string error = files_.Write(name, bytes, Files::Durability::FlushedToDisk);
  if (!error.empty()) LogError("The social service cannot write " + error);
  return error.empty();
}

}  // namespace sb
