// Services that live in memory and remember what was asked of them.
#pragma once

#include <map>
#include <set>

#include "platform/services/services.h"

namespace sb {

// Holds answers back until the next frame, as the real services do.
template <class Interface>
class Answering : public Interface {
 public:
  void Poll(float) override {
    // The queue is emptied before the answers run. A request made inside an answer therefore waits
    // for the next Poll, and the list being walked through is not changed.
    for (const auto& answer : std::exchange(answers_, {})) answer();
  }

 protected:
  // For the derived fakes only. Whatever the function refers to must still exist when Poll runs
  // it.
  void Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

 private:
  std::vector<std::function<void()>> answers_;
};

struct FakeLog : Log {
  // Kept apart so that a test can require an empty error list whatever was logged as information.
  std::vector<std::string> lines, errors;

  void Info(std::string_view line) override { lines.emplace_back(line); }
  void Error(std::string_view line) override { errors.emplace_back(line); }
};

struct FakeDevice : Device {
  // A fixed noon, the same on every run, so twelve hours can pass before the day changes. Tests
  // may set it directly.
  DateTime now{std::chrono::local_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours(12)};
  std::string language = "English";
  std::vector<std::string> openedUrls;

  // The clock does not follow the computer's; it advances by the seconds handed in here.
  void Poll(float realSeconds) override { now += FromSeconds(realSeconds); }
  DateTime Now() const override { return now; }
  std::string SystemLanguage() const override { return language; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  int ScreenWidth() const override { return 1080; }
  int ScreenHeight() const override { return 1920; }
};

struct FakeFiles : Files {
  // The disk itself: file names to contents. Tests fill it before a launch and read it afterwards.
  std::map<std::string, std::string, std::less<>> files;
  std::set<std::string, std::less<>> unreachable;  // there, but they cannot be opened
  // Makes each write fail while reads go on working.
  bool full = false;

  Content Read(std::string_view name) override;
  std::string Write(std::string_view name, std::string_view bytes, Durability) override;
  using Files::SetAside;
  // "TempUser_DATA.damaged" for an unreadable file, and "TempUser_DATA.unused" and so on for the rest.
  Moved SetAside(std::string_view name, std::string_view why) override;
};

struct FakeSettings : Settings {
  // The values as they are now, and as they were at the last Flush. Comparing the two shows a
  // change that was set but not yet flushed.
  std::map<std::string, Value, std::less<>> values, flushed;

  std::optional<Value> Find(std::string_view key) const override;
  void Set(std::string_view key, Value value) override { values[std::string(key)] = std::move(value); }
  void Flush() override { flushed = values; }
};

struct FakeAudio : Audio {
  // Grows with each Play, and its size gives the next voice its number.
  std::vector<std::string> played;
  std::set<Voice> sounding;  // until stopped
  std::map<Group, float> decibels;
  float listenerVolume = 1;

  Voice Play(std::string_view clip, Group group, float volume, bool loop) override;
  void Stop(Voice voice) override { sounding.erase(voice); }
  // The volume of a single voice is not recorded; only group levels and the listener's volume can
  // be checked.
  void SetVolume(Voice, float) override {}
  bool IsPlaying(Voice voice) const override { return sounding.contains(voice); }
  void SetDecibels(Group group, float level) override { decibels[group] = level; }
  void SetListenerVolume(float volume) override { listenerVolume = volume; }
};

struct FakeHttp : Answering<Http> {
  // Until a test sets something else, each request is answered with no content and this error.
  Answer answer{std::nullopt, "no server"};
  std::vector<std::string> paths;

  void Get(std::string path, std::function<void(const Answer&)> done) override;
};

// Answers at once, in time for the update check.
struct FakeRemoteConfig : RemoteConfig {
  std::map<std::string, float, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;

  // Runs the handlers inside the call itself, so they must be attached before Fetch is called. It
  // reports success even when both maps are empty, and the getters then return their fallbacks.
  void Fetch() override { onFetchCompleted(true); }
  float GetFloat(std::string_view key, float fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
};

struct FakeSocial : Answering<Social> {
  // Decides how sign-in, scores and copies are answered. It is read when the answer runs, not when
  // the request is made.
  bool reachable = true;
  bool isSignedIn = true;
  std::vector<std::pair<std::string, int64_t>> scores;
  // Empty until something is saved or a test sets it. LoadCopy answers the same way for an empty
  // copy as for an unreachable service.
  std::optional<std::string> copy;

  bool signedIn() const override { return isSignedIn; }
  void SignIn(std::function<void(bool)> done) override;
  void ReportScore(std::string board, int64_t score, std::function<void(bool)> done) override;
  void SaveCopy(std::string bytes, std::function<void(bool)> done) override;
  void LoadCopy(std::function<void(std::optional<std::string>)> done) override;
};

// An Android side whose ads open, pay and close within one frame.
struct FakeBridge : Answering<Bridge> {
  // Static and activity calls share this form. The class name is not kept, so methods of the same
  // name in two classes cannot be told apart.
  struct Call {
    std::string method;
    Arguments args;
  };
  std::vector<Call> calls;
  // The answer to the methods whose names begin with "Is"; set it to false for a device with no ad
  // to show.
  bool adFill = true;
  // When false, a request to show an ad is recorded but none of its callbacks follow, as if the ad
  // did not open.
  bool answerAds = true;
  std::string tag;

  Value CallStatic(std::string_view className, std::string_view method, const Arguments& args) override;
  Value CallActivity(std::string_view method, const Arguments& args) override;

  // Counts both static and activity calls, with whatever arguments.
  int Count(std::string_view method) const;
  // The parameters of each analytics event of that name, written "key=value key=value".
  std::vector<std::string> Events(std::string_view name) const;
};

}  // namespace sb
