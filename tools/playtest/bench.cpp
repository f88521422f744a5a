#include "playtest/bench.h"

#include <fmt/format.h>
#include <time.h>
#include <nlohmann/json.hpp>

#include "desktop/render/gl.h"
#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "game/run/spells/caster.h"
#include "platform/world/random.h"
#include "platform/world/time.h"
#include "playtest/autoplay.h"
#include "playtest/memory.h"
#include "playtest/reference_crowd.h"
#include "playtest/rig.h"

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kStage = "Stage6";
// Real seconds: for coming into play, and for a panel that holds the game.
constexpr float kPatience = 60;
constexpr double kUnkillable = 1e12;
constexpr int kDamageLevel = 30;
constexpr int kAnswersBeforeLeaving = 4;
// Fifteen of the level-up cards that shorten every cool-down.
const float kCoolDownFactor = std::pow(0.9f, 15.f);

double Milliseconds(Clock::duration spent) {
  return std::chrono::duration<double, std::milli>(spent).count();
}

// What this thread has run on a core, whatever else the machine does.
double ThreadCpuMs() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// A mage far into the game, who owns every spell and fells most of what she hits.
void StrongMage() {
  for (const SpellInfo& info : kSpells) {
    if (info.purchase) Database::data.*info.purchase = true;
  }
  Database::data.BaseMagicDamage_Level = kDamageLevel;
}

int CastersOn() {
  return static_cast<int>(std::ranges::count_if(kSpells, [](const SpellInfo& info) {
    const Caster* caster = CasterOf(info.spell);
    return caster && caster->live();
  }));
}

int Alive() { return static_cast<int>(TheController<RespawnEnemy>().Alive()); }

// The director's newcomers, of every kind of the stage that chases, until the crowd is whole again. All
// kinds come from the start, so that a crowd is of the same make whatever its size.
void KeepCrowd(int alive, int wanted) {
  RespawnEnemy& director = TheController<RespawnEnemy>();
  const int missing = wanted - alive;
  if (missing <= 0) return;
  std::vector<Kind> chasers = director.BasicEnemy;
  std::erase_if(chasers, IsHazard);
  for (int left = missing; left > 0; --left) director.SpawnCounted(Chance().Pick(chasers));
}

void KeepAlive() {
  PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
  vitals.PlayerMaxHP = kUnkillable;
  if (vitals.PlayerCurHP() < kUnkillable / 2) vitals.SetPlayerCurHP(kUnkillable);
}

// Through the start panel, the arrival and its offers, as a player taps through them.
void Enter(Pilot& pilot, Autoplay& bot) {
  StrongMage();
  pilot.Scene(kStage);
  // The director's batches would swell the crowd past its size; the bench brings the newcomers instead.
  TheController<RespawnEnemy>().enemy_summonTime = INFINITY;
  for (const double deadline = Time::realNow + kPatience; Time::realNow < deadline;) {
    KeepAlive();
    if (Time::scale > 0 && pilot.CanTap("Joystick") && CastersOn() == std::ssize(kSpells)) {
      ThePlayer<PlayerCtrl>().BaseAttackSpeed = kCoolDownFactor;
      return;
    }
    if (!bot.AnswerPanel()) pilot.Frame();
  }
  throw std::runtime_error(fmt::format("\"{}\" did not come into play with all {} spells within {} s", kStage,
                                       std::size(kSpells), kPatience));
}

// Frame times counted in bins of a microsecond, so that an hour of frames holds no more memory than ten
// seconds of them: as many bins as the slowest frame needs.
class FrameTimes {
 public:
  void Add(double ms) {
    const auto bin = static_cast<size_t>(std::lround(ms * kBinsPerMs));
    if (bin >= bins_.size()) bins_.resize(bin + 1);
    ++bins_[bin];
    ++count_;
    totalMs_ += ms;
  }

  // What the frame took that lies `share` of the way from the quickest to the slowest, to the microsecond.
  double Percentile(double share) const {
    if (count_ == 0) return 0;
    const auto rank = static_cast<uint64_t>(share * static_cast<double>(count_ - 1));
    uint64_t below = 0;
    size_t bin = 0;
    while ((below += bins_[bin]) <= rank) ++bin;
    return static_cast<double>(bin) / kBinsPerMs;
  }

  uint64_t count() const { return count_; }
  double totalMs() const { return totalMs_; }

 private:
  static constexpr double kBinsPerMs = 1000;
  std::vector<uint64_t> bins_;
  uint64_t count_ = 0;
  double totalMs_ = 0;
};

// The casts of each spell, seen as its count starting over or its cast going out, and the spells that cast or
// kept a cast out (the orbit's spheres stay out once cast).
class Casts {
 public:
  void Watch() {
    for (size_t i = 0; i < std::size(kSpells); ++i) {
      const Caster* caster = CasterOf(kSpells[i].spell);
      if (!caster) continue;
      const bool out = caster->isSummonMagic;
      const bool restarted = caster->Magic_CurTime < std::exchange(lastCount_[i], caster->Magic_CurTime);
      // A cast seen going out is not counted again as its count starts over.
      if (out && !seenOut_[i]) ++casts_[i];
      if (restarted && !seenOut_[i] && !out) ++casts_[i];
      seenOut_[i] = out || (seenOut_[i] && !restarted);
      working_[i] = working_[i] || out || casts_[i] > 0;
    }
  }
  nlohmann::json Report() const {
    nlohmann::json report = nlohmann::json::object();
    for (size_t i = 0; i < std::size(kSpells); ++i) report[std::string(kSpells[i].word)] = casts_[i];
    return report;
  }
  int SpellsWorking() const { return static_cast<int>(std::ranges::count(working_, true)); }

 private:
  std::array<float, std::size(kSpells)> lastCount_{};
  std::array<bool, std::size(kSpells)> seenOut_{}, working_{};
  std::array<int, std::size(kSpells)> casts_{};
};

struct Measures {
  FrameTimes frames;
  double cpuMs = 0;
  // The game seconds of the frames timed, and how many of those frames answered a panel.
  double timedSeconds = 0;
  int panelFrames = 0;
  Casts casts;
  double aliveFrames = 0;
  int mostDrawCalls = 0;
  // Resident memory as the measured seconds begin, half-way through and at their end.
  double firstRssMb = 0, middleRssMb = 0, lastRssMb = 0;
  // The same for what the allocator has handed out, and for the GL objects alive.
  double firstHeapMb = 0, middleHeapMb = 0, lastHeapMb = 0;
  int firstGlObjects = 0, lastGlObjects = 0;
};

// A line on the log every ten minutes of game time, for the long runs that watch memory.
constexpr double kProgressEvery = 600;

class Bench {
 public:
  Bench(Rig& rig, const BenchOptions& options)
      : rig_(rig),
        options_(options),
        bot_(rig.pilot(), rig.seed()),
        frameBegins_(rig.pilot().onFrameBegin.Subscribe([this] { BeginFrame(); })),
        frameEnds_(rig.pilot().onFrame.Subscribe([this] { EndFrame(); })) {}

  nlohmann::json Run() {
    // As the game's window draws: without a GPU, smooth edges only where they are cheap.
    if (options_.draw) rig_.renderer(Renderer::Edges::SmoothIfCheap);
    Enter(rig_.pilot(), bot_);
    fmt::print(stderr, "bench: {} enemies in \"{}\", settling\n", options_.enemies, kStage);
    RunFor(options_.settleSeconds, nullptr);
    fmt::print(stderr, "bench: measuring\n");
    Measures measures;
    measures.firstRssMb = ResidentMb();
    measures.firstHeapMb = HeapMb();
    measures.firstGlObjects = gl::liveObjects;
    const double simulated = RunFor(options_.measuredSeconds, &measures);
    measures.lastRssMb = ResidentMb();
    measures.lastHeapMb = HeapMb();
    measures.lastGlObjects = gl::liveObjects;
    nlohmann::json result = {
        {"enemies", measures.aliveFrames / static_cast<double>(measures.frames.count())},
        {"msPerSimulatedSecond", measures.frames.totalMs() / simulated},
        {"cpuMsPerSimulatedSecond", measures.cpuMs / simulated},
        {"simulatedSeconds", simulated},
        {"timedSeconds", measures.timedSeconds},
        {"frames", measures.frames.count()},
        {"panelFrames", measures.panelFrames},
        {"casts", measures.casts.Report()},
        {"spellsCasting", measures.casts.SpellsWorking()},
        {"frameMsP50", measures.frames.Percentile(0.5)},
        {"frameMsP99", measures.frames.Percentile(0.99)},
        {"peakRssMb", PeakResidentMb()},
        {"firstRssMb", measures.firstRssMb},
        {"middleRssMb", measures.middleRssMb},
        {"lastRssMb", measures.lastRssMb},
        {"firstHeapMb", measures.firstHeapMb},
        {"middleHeapMb", measures.middleHeapMb},
        {"lastHeapMb", measures.lastHeapMb},
    };
    result["reference"] = MeasureReferenceCrowd({.bodies = options_.enemies,
                                                 .settleSeconds = options_.settleSeconds,
                                                 .measuredSeconds = options_.measuredSeconds});
    if (options_.draw) {
      result["drawCalls"] = measures.mostDrawCalls;
      result["firstGlObjects"] = measures.firstGlObjects;
      result["lastGlObjects"] = measures.lastGlObjects;
    }
    return result;
  }

 private:
  // Returns the game seconds that passed.
  double RunFor(double seconds, Measures* measures) {
    const double start = Time::now;
    double lastNow = Time::now, stillSince = Time::realNow, nextProgress = start + kProgressEvery;
    bool pastMiddle = false;
    while (Time::now - start < seconds) {
      if (SceneName() != kStage || World::Current().quitRequested())
        throw std::runtime_error(fmt::format("the run stopped, in \"{}\"", SceneName()));
      if (std::exchange(lastNow, Time::now) != Time::now) stillSince = Time::realNow;
      if (Time::realNow - stillSince > kPatience)
        throw std::runtime_error(fmt::format("the game stood still for {} s in \"{}\", with {} to tap",
                                             kPatience, kStage, fmt::join(rig_.pilot().Controls(), ", ")));
      KeepAlive();
      measures_ = measures;
      if (Time::scale > 0) {
        answers_ = 0;
      } else if (AnswerPanel()) {
        continue;
      }
      OneFrame();
      if (!measures) continue;
      if (Time::now >= nextProgress) {
        fmt::print(stderr,
                   "bench: {:.0f} s, {} alive, {:.1f} MB resident, {:.1f} MB allocated, {} GL objects\n",
                   Time::now - start, Alive(), ResidentMb(), HeapMb(), gl::liveObjects);
        nextProgress += kProgressEvery;
      }
      if (!pastMiddle && Time::now - start >= seconds / 2) {
        pastMiddle = true;
        measures->middleRssMb = ResidentMb();
        measures->middleHeapMb = HeapMb();
      }
    }
    measures_ = nullptr;
    return Time::now - start;
  }

  // Every frame is timed, also those in which she answers a panel, since their game time is measured too.
  // The bench's own frames are timed whole, with the newcomers they bring and their drawing.
  void BeginFrame() {
    if (ownFrame_) return;
    frameBegun_ = Clock::now();
    cpuBegun_ = ThreadCpuMs();
    gameBegun_ = Time::now;
  }

  void EndFrame() {
    if (!ownFrame_ && measures_) {
      Record(Milliseconds(Clock::now() - frameBegun_), ThreadCpuMs() - cpuBegun_, gl::drawCalls);
      ++measures_->panelFrames;
    }
  }

  void Record(double ms, double cpuMs, int drawCalls) {
    measures_->frames.Add(ms);
    measures_->cpuMs += cpuMs;
    measures_->timedSeconds += Time::now - gameBegun_;
    measures_->aliveFrames += Alive();
    measures_->casts.Watch();
    measures_->mostDrawCalls = std::max(measures_->mostDrawCalls, gl::drawCalls - drawCalls);
  }

  // A panel stops the game. She answers it as a player would, and after a few answers leaves it, as a player
  // who would rather fight than watch an ad for every card.
  bool AnswerPanel() {
    if (answers_ >= kAnswersBeforeLeaving) {
      for (const std::string& control : rig_.pilot().Controls()) {
        if (control.ends_with("::ClosePanel") || control.ends_with("::Continue")) {
          rig_.pilot().Tap(control);
          return true;
        }
      }
    }
    if (!bot_.AnswerPanel()) return false;
    ++answers_;
    return true;
  }

  void OneFrame() {
    const int drawCalls = gl::drawCalls;
    ownFrame_ = true;
    frameBegun_ = Clock::now();
    cpuBegun_ = ThreadCpuMs();
    gameBegun_ = Time::now;
    KeepCrowd(Alive(), options_.enemies);
    heading_ += BenchOptions::kTurnRate * rig_.pilot().frameSeconds();
    if (!rig_.pilot().Steer({std::cos(heading_), std::sin(heading_)})) rig_.pilot().Release();
    rig_.pilot().Frame();
    if (options_.draw) rig_.Draw();
    ownFrame_ = false;
    if (measures_) Record(Milliseconds(Clock::now() - frameBegun_), ThreadCpuMs() - cpuBegun_, drawCalls);
  }

  Rig& rig_;
  BenchOptions options_;
  Autoplay bot_;
  Subscription frameBegins_, frameEnds_;
  Measures* measures_ = nullptr;
  bool ownFrame_ = false;
  Clock::time_point frameBegun_;
  double cpuBegun_ = 0, gameBegun_ = 0;
  float heading_ = 0;
  int answers_ = 0;
};

}  // namespace

nlohmann::json RunBench(Rig& rig, const BenchOptions& options) { return Bench(rig, options).Run(); }

}  // namespace sb
