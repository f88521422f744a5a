// Local stand-ins for the online services, which need no account and no network.
#pragma once

#include <nlohmann/json.hpp>

#include "desktop/services/configuration.h"
#include "desktop/services/disk_files.h"

namespace sb {

// Holds answers back until the next frame, as a real service would.
class Outbox {
 public:
  void Post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
  void Deliver() {
    for (const auto& answer : std::exchange(answers_, {})) answer();
  }

 private:
  std::vector<std::function<void()>> answers_;
};

// With no server configured, the cloud configuration is the default policy.
class BundledHttp final : public Http {
 public:
  void Get(std::string path, std::function<void(const Answer&)> done) override;
  void Poll(float /*realSeconds*/) override { outbox_.Deliver(); }

 private:
  Outbox outbox_;
};

class LocalRemoteConfig final : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(Configuration::RemoteValues values) : values_(std::move(values)) {}

  // Answers inside the call, because the update check is made in the very frame that asks.
  void Fetch() override { onFetchCompleted(true); }
  float GetFloat(std::string_view key, float fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;

 private:
  Configuration::RemoteValues values_;
};

// One local profile, whose best score on each board and cloud copy are files in a folder.
class LocalSocial final : public Social {
 public:
  LocalSocial(std::filesystem::path folder, bool canSignIn)
      : files_(std::move(folder)), canSignIn_(canSignIn) {}

  bool signedIn() const override { return signedIn_; }
  void SignIn(std::function<void(bool)> done) override;
  void ReportScore(std::string board, int64_t score, std::function<void(bool)> done) override;
  void SaveCopy(std::string bytes, std::function<void(bool)> done) override;
  void LoadCopy(std::function<void(std::optional<std::string>)> done) override;
  void Poll(float /*realSeconds*/) override { outbox_.Deliver(); }

 private:
  bool KeepBestScore(const std::string& board, int64_t score);
  // The file as a JSON object that is not nested too deep, and of which `problemOf` finds nothing wrong. A
  // file that holds what cannot be used is set aside, and one that cannot be read is left as it is, with a
  // line.
  std::optional<nlohmann::json> ReadObject(std::string_view name,
                                           std::string (*problemOf)(std::string_view) = nullptr);
  bool Store(std::string_view name, std::string_view bytes);

  DiskFiles files_;
  bool canSignIn_;
  bool signedIn_ = false;
  Outbox outbox_;
};

}  // namespace sb
