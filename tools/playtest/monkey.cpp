/*
 * Plays the game at random, launch after launch, until a total of virtual minutes is used up. Each
 * launch gets a fresh rig and draws weighted pranks from a table, carrying them out through the
 * pilot. Every frame the pilot runs comes back through OnFrame, which counts the time, calls the
 * watch and notes new scenes. The launches share one tally, whose dice decide the pranks and whose
 * short memory of moves goes into the message when something throws.
 */
#include "playtest/monkey.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "game/enemies/director.h"
#include "game/run/player_ctrl.h"
#include "platform/ui/rect.h"
#include "platform/world/time.h"
#include "playtest/autoplay.h"
#include "playtest/watch.h"

namespace sb {
namespace {

// The watch looks every so many frames: often enough to name the moment, seldom enough to cost little.
constexpr int kFramesPerLook = 20;
constexpr size_t kRemembered = 12;

// The road into a run, and out of a panel, come up more often than a hand landing at random would find them.
int Appeal(std::string_view control) {
  // Part of a name is enough, case counts, and this list goes first: a name holding both "Start"
  // and "Close" gets 6.
  for (std::string_view word : {"Ready", "SelectStage", "Start", "goHome"})
    if (control.find(word) != control.npos) return 6;
  return control.find("Close") != control.npos ? 2 : 1;
}

// Decides which column of weights a move is drawn from and whether a look counts towards the
// minutes in runs.
bool InARun() { return FindOn<PlayerCtrl>("Player") && FindOn<RespawnEnemy>("GameController"); }

// One launch of the game with the monkey's hands on it.
class Launch {
 public:
  Launch(Monkey::Tally& tally, const Rig::Options& options)
      : tally_(tally), rig_(options), pilot_(rig_.pilot()), watch_(pilot_, options.dataFolder) {
    watching_ = pilot_.onFrame.Subscribe([this] { OnFrame(); });
    // The state right after the launch is looked at too, without waiting for a frame. The call
    // counts as one, so frames_ is 1 from here on.
    OnFrame();
  }

  // Virtual time, not time on the clock: at 80 frames a second, 4800 frames make a minute.
  double minutes() const { return static_cast<double>(frames_) * pilot_.frameSeconds() / 60; }

  // Plays until the game quits, the monkey kills it or the launch has lasted that long.
  void Play(double minutes, const std::filesystem::path& faultShot) {
    try {
      while (this->minutes() < minutes && !killed_ && !rig_.world().quitRequested()) Act();
    } catch (...) {
      // The picture has to be taken while the rig exists; by the time Monkey::Play catches the
      // error, the launch has been destroyed.
      if (!faultShot.empty()) rig_.Shot(faultShot);
      throw;
    }
    // A killed launch skips the quit steps, so the save looked at next was written without them. A
    // launch that the game itself asked to end still goes through them.
    if (!killed_) rig_.world().Quit();
    watch_.LookAtLastSave();
  }

 private:
  void OnFrame() {
    if (frames_++ % kFramesPerLook == 0) {
      watch_.Look(static_cast<double>(frames_) * pilot_.frameSeconds());
      // One look stands for all the frames up to the next: at 80 frames a second, each look that
      // finds a run adds a quarter of a second.
      if (InARun()) tally_.minutesInRuns += kFramesPerLook * pilot_.frameSeconds() / 60;
    }
    // The set outlives the launch, so a scene is announced once over all launches. The tally's
    // minutes cover the finished launches, and this launch's own are added to them.
    if (tally_.scenes.insert(SceneName()).second)
      fmt::print(stderr, "monkey: minute {:.1f}, first visit to \"{}\"\n", tally_.minutes + minutes(),
                 SceneName());
  }

  void Act();

  std::mt19937_64& dice() { return tally_.dice; }
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(dice()); }
  Vec2 AnyPoint() { return {Uniform(0, kCanvasSize.x), Uniform(0, kCanvasSize.y)}; }
  void Did(std::string action) { tally_.Remember(fmt::format("{:.2f}: {}", minutes(), std::move(action))); }

  // The pranks.
 public:
  void TapControl() {
    const std::vector<std::string> controls = pilot_.Controls();
    // Without weights the distribution would yield 0, which is no valid index into an empty list.
    if (controls.empty()) return Wait();
    std::vector<int> appeal;
    appeal.reserve(controls.size());
    for (const std::string& control : controls) appeal.push_back(Appeal(control));
    const std::string& chosen =
        controls[std::discrete_distribution<size_t>(appeal.begin(), appeal.end())(dice())];
    // Here as in the other pranks, the move is noted before it is made, so that one that throws is
    // already in the list.
    Did("tap " + chosen);
    pilot_.Tap(chosen);
    ++tally_.taps;
  }

  void TouchAnywhere() {
    const Vec2 point = AnyPoint();
    Did(fmt::format("touch {:.0f} {:.0f}", point.x, point.y));
    pilot_.TapAt(point);
    ++tally_.taps;
  }

  void DragAnywhere() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    const float seconds = Uniform(0.05f, 1);
    Did(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f} in {:.2f} s", from.x, from.y, to.x, to.y, seconds));
    pilot_.Drag(from, to, seconds);
  }

  void Steer() {
    const float turn = Uniform(0, 6.2832f), seconds = Uniform(0.2f, 3);
    Did(fmt::format("steer {:.2f} for {:.1f} s", turn, seconds));
    // When the joystick cannot be reached the prank turns into a wait, and the list of moves shows
    // both.
    if (!pilot_.Steer({std::cos(turn), std::sin(turn)})) return Wait();
    pilot_.Wait(seconds);
    pilot_.Release();
  }

  void LetTheBotPlay() {
    const float seconds = Uniform(2, 25);
    Did(fmt::format("let the bot play {:.0f} s", seconds));
    // The bot's seed is drawn from the shared dice, so its play follows from the monkey's seed as
    // well.
    Autoplay bot(pilot_, dice()());
    // Its taps are remembered too, or a fault it walked into would not show how.
    const Subscription remember = pilot_.onTap.Subscribe(
        [this](std::string_view control) { Did(fmt::format("the bot taps {}", control)); });
    bot.Play(seconds);
    tally_.taps += static_cast<int>(bot.taps().size());
  }

  void Wait() {
    const float seconds = Uniform(0.1f, 3);
    Did(fmt::format("wait {:.1f} s", seconds));
    pilot_.Wait(seconds);
  }

  void Back() {
    Did("back");
    pilot_.Back();
  }

  void BackTwice() {
    Did("back twice");
    pilot_.Back();
    pilot_.Wait(Uniform(0, 0.5f));
    pilot_.Back();
    pilot_.Frame();
  }

  void TripToBackground() {
    const float seconds = Uniform(0, 20);
    Did(fmt::format("to the background for {:.0f} s", seconds));
    rig_.world().SetInBackground(true);
    pilot_.Wait(seconds);
    rig_.world().SetInBackground(false);
    pilot_.Frame();
  }

  // As a phone ends an app it has sent away: no quit steps, only what was saved on the way out.
  void KilledInBackground() {
    Did("killed in the background");
    rig_.world().SetInBackground(true);
    pilot_.Frame();
    killed_ = true;
  }

 private:
  Monkey::Tally& tally_;
  // The order of these members matters: the pilot is taken from the rig and the watch is given the
  // pilot. The subscription comes after them and is destroyed first.
  Rig rig_;
  Pilot& pilot_;
  Watch watch_;
  Subscription watching_;
  long frames_ = 0;
  bool killed_ = false;
};

// The weights are relative and need not add up to one. In a run they sum to 18.64, so the bot gets
// 10 / 18.64, more than half of the moves; elsewhere they sum to 14.02, and a tap gets about 71 in
// 100. A weight of 0 is never drawn, which keeps steering and the bot to the runs.
struct Prank {
  std::string_view name;
  float inRun, elsewhere;  // how likely, in a run and anywhere else
  void (Launch::*act)();
};

// clang-format off
constexpr Prank kPranks[] = {
    // name              in a run  elsewhere
    {"tap",              3,        10,     &Launch::TapControl},
    {"touch",            1,        1,      &Launch::TouchAnywhere},
    {"drag",             1,        1.5f,   &Launch::DragAnywhere},
    {"steer",            2,        0,      &Launch::Steer},
    {"let the bot play", 10,       0,      &Launch::LetTheBotPlay},
    {"wait",             1,        1,      &Launch::Wait},
    {"back",             0.4f,     0.3f,   &Launch::Back},
    {"back twice",       0.03f,    0.015f, &Launch::BackTwice},
    {"background",       0.2f,     0.2f,   &Launch::TripToBackground},
    {"killed",           0.01f,    0.005f, &Launch::KilledInBackground},
};
// clang-format on

void Launch::Act() {
  // Asked anew for each move, since the last one may have begun or ended a run.
  const bool inRun = InARun();
  std::vector<float> weights;
  for (const Prank& prank : kPranks) weights.push_back(inRun ? prank.inRun : prank.elsewhere);
  const Prank& prank = kPranks[std::discrete_distribution<size_t>(weights.begin(), weights.end())(dice())];
  (this->*prank.act)();
  // A hand takes a moment between two moves.
  pilot_.Wait(Uniform(0.1f, 0.6f));
}

// Plays one launch until the game quits, the monkey ends it or the whole time is up.
void PlayOnce(Monkey::Tally& tally, Rig::Options options, double untilMinute,
              const std::filesystem::path& faultShot) {
  // The first launch plays the seed as given, the third adds 2 * 7919 = 15838. The options are a
  // copy, so the offsets do not pile up.
  options.seed += static_cast<uint64_t>(tally.launches++) * 7919;
  tally.lately.clear();
  fmt::print(stderr, "monkey: minute {:.1f}, launch {}\n", tally.minutes, tally.launches);
  Launch launch(tally, options);
  try {
    launch.Play(untilMinute - tally.minutes, faultShot);
  } catch (...) {
    // A launch that throws counts too, because Monkey::Play puts the total minute into its
    // message.
    tally.minutes += launch.minutes();
    throw;
  }
  tally.minutes += launch.minutes();
}

}  // namespace

void Monkey::Tally::Remember(std::string move) {
  lately.push_back(std::move(move));
  if (lately.size() > kRemembered) lately.pop_front();
}

// The tally reads its seed from the member, as the parameter has been moved from by then. This
// relies on `options_` being declared before `tally_`.
Monkey::Monkey(Rig::Options options, const std::filesystem::path& save)
    : options_(std::move(options)), tally_(options_.seed) {
  // The folder belongs to the monkey and not to a launch, so every launch is given the same one.
  if (options_.dataFolder.empty()) options_.dataFolder = temporary_.emplace().path();
  if (save.empty()) return;
  std::filesystem::create_directories(options_.dataFolder);
  std::filesystem::copy_file(save, options_.dataFolder / "TempUser_DATA",
                             std::filesystem::copy_options::overwrite_existing);
}

// The limit counts from the monkey's making, not from this call: after Play(10), another Play(10)
// returns at once and Play(15) adds about five minutes.
void Monkey::Play(double minutes) {
  while (tally_.minutes < minutes) {
    try {
      PlayOnce(tally_, options_, minutes, faultShot);
    } catch (const std::exception& error) {
      std::string lately;
      for (const std::string& move : tally_.lately) lately += "\n  " + move;
      // The seed named is the one the monkey was given, without the launch's offset, since a
      // repeat has to start from that.
      throw std::runtime_error(
          fmt::format("minute {:.2f}, launch {} (seed {}), {}; the last moves, by minute "
                      "of the launch:{}",
                      tally_.minutes, tally_.launches, options_.seed, error.what(), lately));
    }
  }
}

nlohmann::json Monkey::Report() const {
  return {{"minutes", std::round(tally_.minutes * 100) / 100},
          {"taps", tally_.taps},
          {"scenes", tally_.scenes},
          {"launches", tally_.launches},
          {"minutesInRuns", std::round(tally_.minutesInRuns * 100) / 100}};
}

}  // namespace sb
