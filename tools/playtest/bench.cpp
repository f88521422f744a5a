#include "playtest/bench.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "desktop/render/gl.h"
#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "game/run/spells/caster.h"
#include "platform/world/random.h"
#include "platform/world/time.h"
#include "playtest/autoplay.h"
#include "playtest/rig.h"

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kStage = "Stage6";
// Real seconds: for coming into play, and for a panel that holds the game.
constexpr float kPatience = 60;
// Radians a second: she turns once in about eighteen seconds.
constexpr float kTurnRate = 0.35f;
constexpr double kUnkillable = 1e12;
constexpr int kDamageLevel = 30;
constexpr int kAnswersBeforeLeaving = 4;
// Fifteen of the level-up cards that shorten every cool-down.
const float kCoolDownFactor = std::pow(0.9f, 15.f);

double Milliseconds(Clock::duration spent) {
  return std::chrono::duration<double, std::milli>(spent).count();
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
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
void KeepCrowd(int missing) {
  if (missing <= 0) return;
  RespawnEnemy& director = TheController<RespawnEnemy>();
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

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<long>(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, at);
  return *at;
}

struct Measures {
  std::vector<double> frameMs;
  double aliveFrames = 0;
  int mostDrawCalls = 0;
};

class Bench {
 public:
  Bench(Rig& rig, const BenchOptions& options)
      : rig_(rig), options_(options), bot_(rig.pilot(), rig.seed()) {}

  nlohmann::json Run() {
    // As the game's window draws: without a GPU, smooth edges only where they are cheap.
    if (options_.draw) rig_.renderer(Renderer::Edges::SmoothIfCheap);
    Enter(rig_.pilot(), bot_);
    fmt::print(stderr, "bench: {} enemies in \"{}\", settling\n", options_.enemies, kStage);
    RunFor(options_.settleSeconds, nullptr);
    fmt::print(stderr, "bench: measuring\n");
    Measures measures;
    const double simulated = RunFor(options_.measuredSeconds, &measures);
    double spent = 0;
    for (const double ms : measures.frameMs) spent += ms;
    nlohmann::json result = {
        {"enemies", measures.aliveFrames / static_cast<double>(measures.frameMs.size())},
        {"msPerSimulatedSecond", spent / simulated},
        {"frameMsP50", Percentile(measures.frameMs, 0.5)},
        {"frameMsP99", Percentile(measures.frameMs, 0.99)},
        {"peakRssMb", PeakRssMb()},
    };
    if (options_.draw) result["drawCalls"] = measures.mostDrawCalls;
    return result;
  }

 private:
  // Returns the game seconds that passed.
  double RunFor(double seconds, Measures* measures) {
    const double start = Time::now;
    double lastNow = Time::now, stillSince = Time::realNow;
    while (Time::now - start < seconds) {
      if (SceneName() != kStage || World::Current().quitRequested())
        throw std::runtime_error(fmt::format("the run stopped, in \"{}\"", SceneName()));
      if (std::exchange(lastNow, Time::now) != Time::now) stillSince = Time::realNow;
      if (Time::realNow - stillSince > kPatience)
        throw std::runtime_error(fmt::format("the game stood still for {} s in \"{}\", with {} to tap",
                                             kPatience, kStage, fmt::join(rig_.pilot().Controls(), ", ")));
      KeepAlive();
      if (Time::scale > 0) {
        answers_ = 0;
      } else if (AnswerPanel()) {
        continue;
      }
      // The counting is the bench's; the newcomers are the game's work.
      const int alive = Alive(), drawCalls = gl::drawCalls;
      const Clock::time_point begun = Clock::now();
      OneFrame(options_.enemies - alive);
      const double ms = Milliseconds(Clock::now() - begun);
      if (!measures) continue;
      measures->frameMs.push_back(ms);
      measures->aliveFrames += alive;
      measures->mostDrawCalls = std::max(measures->mostDrawCalls, gl::drawCalls - drawCalls);
    }
    return Time::now - start;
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

  void OneFrame(int missing) {
    KeepCrowd(missing);
    heading_ += kTurnRate * rig_.pilot().frameSeconds();
    if (!rig_.pilot().Steer({std::cos(heading_), std::sin(heading_)})) rig_.pilot().Release();
    rig_.pilot().Frame();
    if (options_.draw) rig_.Draw();
  }

  Rig& rig_;
  BenchOptions options_;
  Autoplay bot_;
  float heading_ = 0;
  int answers_ = 0;
};

}  // namespace

nlohmann::json RunBench(Rig& rig, const BenchOptions& options) { return Bench(rig, options).Run(); }

}  // namespace sb
