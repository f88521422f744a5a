#include "desktop/services/stand_ins.h"

#include <nlohmann/json.hpp>

#include "game/ads/interstitial_policy.h"

namespace sb {
namespace {

constexpr std::string_view kBoardsFile = "leaderboards.json";
constexpr std::string_view kCopyFile = "cloud_save.json";

template <class T>
T ValueOr(const Configuration::RemoteValues& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second)
                                                                           : fallback;
}

}  // namespace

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
    signedIn_ = canSignIn_;
    done(signedIn_);
  });
}

void LocalSocial::ReportScore(std::string board, int64_t score, std::function<void(bool)> done) {
  const bool kept = signedIn_ && KeepBestScore(board, score);
  if (done) outbox_.Post(std::bind_front(done, kept));
}

void LocalSocial::SaveCopy(std::string bytes, std::function<void(bool)> done) {
  outbox_.Post(std::bind_front(done, signedIn_ && Store(kCopyFile, bytes)));
}

void LocalSocial::LoadCopy(std::function<void(std::optional<std::string>)> done) {
  outbox_.Post(std::bind_front(done, signedIn_ ? files_.Read(kCopyFile).bytes : std::nullopt));
}

bool LocalSocial::KeepBestScore(const std::string& board, int64_t score) {
  const Files::Content content = files_.Read(kBoardsFile);
  auto boards = nlohmann::json::parse(content.bytes.value_or(""), nullptr, false);
  if (!boards.is_object()) {
    if (!content.missing && !files_.SetAside(kBoardsFile).error.empty()) return false;
    boards = nlohmann::json::object();
  }
  nlohmann::json& best = boards[board];
  if (!best.is_number_integer() || best < score) best = score;
  return Store(kBoardsFile, boards.dump(2) + '\n');
}

bool LocalSocial::Store(std::string_view name, std::string_view bytes) {
  std::error_code seenByTheWrite;
  std::filesystem::create_directories(files_.folder(), seenByTheWrite);
  const std::string error = files_.Write(name, bytes, Files::Durability::FlushedToDisk);
  if (!error.empty()) LogError("The social service cannot write " + error);
  return error.empty();
}

}  // namespace sb
