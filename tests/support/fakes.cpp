/*
 * Keeps the game's services in plain containers: calls are recorded there, and answers come from
 * values the test has set. Network, social and ad answers are queued with Later and run at the
 * next Poll. The http and social ones read the fake's fields at that moment, so a test can still
 * change the outcome after the request, and the fake must outlive its queue.
 */
#include "support/fakes.h"

#include "platform/world/world.h"

namespace sb {
namespace {

// Returns a copy, or nothing for an absent key. The maps compare with std::less<>, so a
// string_view is looked up without building a string.
template <class Map>
std::optional<typename Map::mapped_type> ValueOf(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? std::nullopt : std::optional(found->second);
}

// Replaces the separators in turn by "=" and a space: "a#%#1#%#b#%#2" becomes "a=1 b=2". The
// parameter is a copy, so the recorded call stays as it was.
std::string Readable(std::string parameters) {
  constexpr std::string_view kSeparator = "#%#";
  bool afterKey = true;
  for (size_t at; (at = parameters.find(kSeparator)) != std::string::npos; afterKey = !afterKey) {
    parameters.replace(at, kSeparator.size(), afterKey ? "=" : " ");
  }
  return parameters;
}

}  // namespace

Files::Content FakeFiles::Read(std::string_view name) {
  // Asked before the contents, so a test can make a stored file unopenable without removing it.
  if (unreachable.contains(name))
    return {.error = std::string(name) + ": Permission denied", .unreachable = true};
  const auto bytes = ValueOf(files, name);
  return {bytes, bytes ? "" : "no such file", !bytes};
}

std::string FakeFiles::Write(std::string_view name, std::string_view bytes, Durability) {
  // A refused write leaves the earlier contents in place.
  if (full) return "no space left";
  files[std::string(name)] = bytes;
  return {};
}

Files::Moved FakeFiles::SetAside(std::string_view name, std::string_view why) {
  // Takes the whole entry out of the map, so its key can be changed and the contents move along
  // without being copied.
  auto file = files.extract(std::string(name));
  if (!file) return {.error = "no such file"};
  file.key() += why == "unreadable" ? ".damaged" : "." + std::string(why);
  // Copied now, because the entry is empty once it has been moved back into the map.
  const std::string to = file.key();
  files.insert(std::move(file));
  return {.to = to};
}

std::optional<Settings::Value> FakeSettings::Find(std::string_view key) const { return ValueOf(values, key); }

Audio::Voice FakeAudio::Play(std::string_view clip, Group, float, bool) {
  played.emplace_back(clip);
  // The voice is the number of clips played so far, this one included: the first gets 1, the
  // second 2. A clip played twice gets two voices.
  return *sounding.insert(played.size()).first;
}

void FakeHttp::Get(std::string path, std::function<void(const Answer&)> done) {
  paths.push_back(std::move(path));
  Later([this, done] { done(answer); });
}

float FakeRemoteConfig::GetFloat(std::string_view key, float fallback) const {
  return ValueOf(numbers, key).value_or(fallback);
}

std::string FakeRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOf(texts, key).value_or(std::string(fallback));
}

void FakeSocial::SignIn(std::function<void(bool)> done) {
  // The state changes together with the answer, so signedIn() keeps its old value until the next
  // Poll.
  Later([this, done] { done(isSignedIn = reachable); });
}

void FakeSocial::ReportScore(std::string board, int64_t score, std::function<void(bool)> done) {
  // Recorded even when the service is unreachable, so a test can see the attempt.
  scores.emplace_back(std::move(board), score);
  // A caller may pass no callback, and calling an empty std::function would throw.
  if (done) Later([this, done] { done(reachable); });
}

void FakeSocial::SaveCopy(std::string bytes, std::function<void(bool)> done) {
  // The copy is replaced at once and only the answer waits. When unreachable, the former copy
  // stays.
  if (reachable) copy = std::move(bytes);
  Later([this, done] { done(reachable); });
}

void FakeSocial::LoadCopy(std::function<void(std::optional<std::string>)> done) {
  Later([this, done] { done(reachable ? copy : std::nullopt); });
}

Bridge::Value FakeBridge::CallStatic(std::string_view, std::string_view method, const Arguments& args) {
  calls.push_back({std::string(method), args});
  // Each method whose name begins with "Is" gets the same answer, after the call has been
  // recorded.
  if (method.starts_with("Is")) return adFill;
  if (method == "GetTag") return tag;
  const bool rewarded = method == "ShowIncentivizedAdForTag";
  if (answerAds && (rewarded || method == "ShowInterstitialAdForTag")) {
    // The messages go out in the order shown, completed, hidden. The middle one is sent only for a
    // rewarded ad, so an interstitial does not report a completed view.
    Later([rewarded] {
      const auto send = [](const char* message) {
        World::Current().SendMessage("__qvapplication__", message, "");
      };
      send("callback_didShowAdWithTag");
      if (rewarded) send("callback_didCompleteAdWithTag");
      send("callback_didHideAdWithTag");
    });
  }
  return {};
}

Bridge::Value FakeBridge::CallActivity(std::string_view method, const Arguments& args) {
  calls.push_back({std::string(method), args});
  return method == "GetAppName" ? Value("Spellbloom") : Value();
}

int FakeBridge::Count(std::string_view method) const {
  return static_cast<int>(std::ranges::count(calls, method, &Call::method));
}

std::vector<std::string> FakeBridge::Events(std::string_view name) const {
  std::vector<std::string> events;
  for (const auto& [method, args] : calls) {
    // The event's name is read as a string without a check, so an analytics call must have one as
    // its first argument.
    if (method != "AnalyticsCustom" || std::get<std::string>(args[0]) != name) continue;
    const std::string* parameters = std::get_if<std::string>(&args[1]);
    // An event whose second argument is not a string still adds an empty entry, so the number of
    // entries equals the number of events.
    events.push_back(parameters ? Readable(*parameters) : "");
  }
  return events;
}

}  // namespace sb
