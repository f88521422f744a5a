// What the game needs from the outside world. The host installs one of each for as long as a `World` lives.
// Every answer arrives on the main loop, from `Poll`.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/date.h"
#include "platform/services/text.h"
#include "platform/world/event.h"

namespace sb {

class Service {
 public:
  virtual ~Service() = default;
  // Called at the start of every frame, also while the world is suspended.
  virtual void Poll(float /*realSeconds*/) {}
};

// Named files in the player's data folder. Operations that can fail return the reason, empty on success.
class Files : public Service {
 public:
  // Only regular files are read, and none larger than this: far more than any of the game's files holds.
  static constexpr size_t kLargestFile = 16 << 20;

  struct Content {
    std::optional<std::string> bytes;
    std::string error;
    bool missing = false;
    // It is there, but could not be opened or read: the error says nothing of what it holds.
    bool unreachable = false;
  };
  struct Moved {
    std::string error;
    std::string to;  // the file's new name
  };
  enum class Durability { Quick, FlushedToDisk };

  virtual Content Read(std::string_view name) = 0;
  // All or nothing: a failed or interrupted write leaves the old file whole.
  virtual std::string Write(std::string_view name, std::string_view bytes, Durability durability) = 0;
  // Moves the file to a name that nothing will overwrite, which says `why`: "unreadable", "unused".
  virtual Moved SetAside(std::string_view name, std::string_view why) = 0;
  Moved SetAside(std::string_view name) { return SetAside(name, "unreadable"); }
};

// Small values kept across launches, once flushed.
class Settings : public Service {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual std::optional<Value> Find(std::string_view key) const = 0;
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void Flush() = 0;

  // A missing key, or one of another type, gives the fallback.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const std::optional<Value> found = Find(key);
    const T* value = found ? std::get_if<T>(&*found) : nullptr;
    return value ? *value : fallback;
  }
};

// The mixer. A clip is the name of a file under assets/sounds, without its ending.
class Audio : public Service {
 public:
  enum class Group { BGM, Effect };
  using Voice = uint64_t;  // 0 is no voice
  static constexpr float kSilence = -80;

  virtual Voice Play(std::string_view clip, Group group, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetDecibels(Group group, float decibels) = 0;
  virtual void SetListenerVolume(float volume) = 0;
  // For the host: every voice holds its place while the game is in the background.
  virtual void SetPaused(bool /*paused*/) {}
};

class Http : public Service {
 public:
  struct Answer {
    std::optional<std::string> body;
    std::string error;
  };
  // `path` is relative to the configured server.
  virtual void Get(std::string path, std::function<void(const Answer&)> done) = 0;
};

class RemoteConfig : public Service {
 public:
  virtual void Fetch() = 0;
  virtual float GetFloat(std::string_view key, float fallback) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

  Event<bool /*succeeded*/> onFetchCompleted;
};

// Sign-in, leaderboards and the cloud copy of the player's record.
class Social : public Service {
 public:
  virtual bool signedIn() const = 0;
  virtual void SignIn(std::function<void(bool succeeded)> done) = 0;
  virtual void ReportScore(std::string board, int64_t score, std::function<void(bool succeeded)> done) = 0;
  virtual void SaveCopy(std::string bytes, std::function<void(bool succeeded)> done) = 0;
  virtual void LoadCopy(std::function<void(std::optional<std::string> bytes)> done) = 0;
};

// Calls to the publisher's Android side, which answers through `World::SendMessage`.
class Bridge : public Service {
 public:
  using Value = std::variant<std::monostate, bool, int, std::string>;
  using Arguments = std::vector<Value>;

  virtual Value CallStatic(std::string_view className, std::string_view method, const Arguments& args) = 0;
  virtual Value CallActivity(std::string_view method, const Arguments& args) = 0;
};

class Device : public Service {
 public:
  virtual DateTime Now() const = 0;
  // In English: "Korean", "French".
  virtual std::string SystemLanguage() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // In pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
};

class Log : public Service {
 public:
  virtual void Info(std::string_view line) = 0;
  virtual void Error(std::string_view line) = 0;
};

// What differs from one installation to the next.
struct Edition {
  bool debug = false;
  std::string packageId = "com.spellbloom.game";
  // For the cloud configuration, at start-up and in the home scene.
  std::string applicationId = "spellbloom";
  std::string homeApplicationId = "spellbloom-home";
  // By language name; "English" is always there.
  std::map<std::string, std::string, std::less<>> privacyPages = {{"English", ""}};
};

struct Services {
  Edition edition;
  std::unique_ptr<Log> log;
  std::unique_ptr<Device> device;
  std::unique_ptr<Files> files;
  std::unique_ptr<Settings> settings;
  std::unique_ptr<Text> text;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Http> http;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<Social> social;
  std::unique_ptr<Bridge> bridge;

  // The newest `Services` is the one that `services()` returns.
  Services();
  ~Services();
  void Poll(float realSeconds);
};

Services& services();

inline void LogInfo(std::string_view line) { services().log->Info(line); }
inline void LogError(std::string_view line) { services().log->Error(line); }
inline DateTime Now() { return services().device->Now(); }
inline std::string Translate(std::string_view term) { return services().text->Translate(term); }

}  // namespace sb
