#include "playtest/campaign.h"

#include <fmt/ranges.h>

#include <iostream>

#include "game/core/database.h"
#include "game/enemies/enemy_ai.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "game/run/player_die.h"
#include "playtest/autoplay.h"
#include "playtest/campaign_home.h"
#include "playtest/state.h"

namespace sb {
namespace {

constexpr float kPanelSeconds = 0.4f, kSettlePatience = 300, kCalmSeconds = 2;
// She plays in slices, and looks up between them.
constexpr float kSliceSeconds = 5;
// How long she fights a king who is losing no ground, or plays one run, before she goes home to grow
// stronger.
constexpr float kKingPatience = 240, kLongestRun = 2400;
// With nobody falling for this long, the run has lost its way.
constexpr float kIdleSeconds = 300;
constexpr std::string_view kHome = "HomeScene";

constexpr std::string_view kSkipStory = "MoveToHome_Intro::goHome";
constexpr float kStoryPatience = 120;
// What lets the game go on between one screen and the next, best first.
constexpr std::string_view kWaysOn[] = {
    "AgreeManager::OkButton",     kSkipStory, "CloseFirstUser_Panel", "TutorialManager::",
    "GameManager::Confirm5Stage",
};

bool Names(std::string_view control, std::string_view word) { return control.find(word) != control.npos; }

// A copy of the scene's name as it is now, to tell later whether the scene has changed: `SceneName()` always
// names the current one.
std::string SceneNow() { return SceneName(); }

std::string ReadyControl(int stage) {
  return stage == kEndlessStage ? "StageButton::PushReadyButton_Infinity" : "StageButton::PushReadyButton";
}

bool AtHome(const Pilot& pilot) {
  if (SceneName() != kHome) return false;
  const std::vector<std::string> controls = pilot.Controls();
  return std::ranges::none_of(controls, [](const std::string& c) { return Names(c, "TutorialManager::"); }) &&
         std::ranges::any_of(controls, [](const std::string& c) { return Names(c, "PushReadyButton"); });
}

// The first way on that can be tapped now, or nothing. A story is skipped only if it does not end by itself.
// At home, whatever covers the stage select is closed.
std::optional<std::string> WayOn(const Pilot& pilot, double secondsInScene) {
  const std::vector<std::string> controls = pilot.Controls();
  for (std::string_view way : kWaysOn) {
    if (way == kSkipStory && secondsInScene < kStoryPatience) continue;
    const auto found = std::ranges::find_if(controls, [&](const std::string& c) { return Names(c, way); });
    if (found != controls.end()) return *found;
  }
  const auto close = std::ranges::find_if(controls, [](const std::string& c) { return Names(c, "Close"); });
  if (SceneName() == kHome && close != controls.end()) return *close;
  return std::nullopt;
}

[[noreturn]] void DeadEnd(const Pilot& pilot, std::string_view waitingFor) {
  throw std::runtime_error(fmt::format("no way on to {} from \"{}\": [{}]", waitingFor, SceneName(),
                                       fmt::join(pilot.Controls(), ", ")));
}

// Taps through the launch, the story scenes and whatever pops up at home, until the stage select can be
// opened.
void GoHome(Pilot& pilot) {
  // The home scene keeps a greeting or a tour for its first second.
  std::string scene = SceneName();
  for (double waited = 0, inScene = 0, calm = 0; calm < kCalmSeconds; waited += kPanelSeconds) {
    if (waited > kSettlePatience) DeadEnd(pilot, "the home scene");
    inScene = SceneName() == scene ? inScene + kPanelSeconds : 0;
    scene = SceneName();
    calm = AtHome(pilot) ? calm + kPanelSeconds : 0;
    if (const std::optional<std::string> way = calm > 0 ? std::nullopt : WayOn(pilot, inScene)) {
      fmt::print(stderr, "campaign: {} in \"{}\"\n", *way, SceneName());
      pilot.Tap(*way);
    }
    pilot.Wait(kPanelSeconds);
  }
}

void Enter(Pilot& pilot, int stage) {
  const bool endless = stage == kEndlessStage;
  const std::string suffix = endless ? "_Infinity" : "";
  const std::string card =
      endless ? "StageButton::SelectStage_Infinity" : fmt::format("StageButton::SelectStage({})", stage - 1);
  pilot.Tap(ReadyControl(stage));
  pilot.UntilControl(card, 2);
  pilot.Tap(card);
  pilot.UntilControl("StageButton::PushStartButton" + suffix, 2);
  pilot.Tap("StageButton::PushStartButton" + suffix);
  pilot.UntilScene(fmt::format("Stage{}", stage), 10);
}

// Counts what a player would see of a run: its length, her kills and her deaths.
class Tally {
 public:
  Tally(Pilot& pilot, int stage)
      : scene_(SceneName()),
        frameSeconds_(pilot.frameSeconds()),
        watch_(pilot.onFrame.Subscribe([this] { Look(); })) {
    attempt_.stage = stage;
  }

  Attempt Finish(bool cleared) {
    attempt_.cleared = cleared;
    attempt_.seconds = std::round(static_cast<double>(frames_) * frameSeconds_ * 10) / 10;
    return attempt_;
  }

 private:
  void Look() {
    if (SceneName() != scene_ || !FindWithTag("Player")) return;
    ++frames_;
    attempt_.kills = std::max(attempt_.kills, static_cast<int>(TheController<GameManager>().kill));
    // A fall shows the die panel once, however long she lies.
    const bool dead = TheController<PlayerDie>().DiePanel->activeSelf();
    if (dead && !dead_) ++attempt_.deaths;
    dead_ = dead;
  }

  std::string scene_;
  float frameSeconds_;
  Subscription watch_;
  Attempt attempt_;
  long frames_ = 0;
  bool dead_ = false;
};

// The king on the field, or null. One who lies down to rise again still stands.
const EnemyAI* StandingKing() {
  for (const Object* enemy : TaggedNow("Enemy"))
    if (const EnemyAI* ai = enemy->Get<EnemyAI>(); ai && ai->boss && !ai->killed()) return ai;
  return nullptr;
}

// What is left of him, in lives: his revivals and the share of his present one.
double LivesLeft(const EnemyAI& king) { return king.restructCount + std::max(king.CurHp, 0.0) / king.MaxHp; }

// Whether the fight with the king goes anywhere: he has lost some of what he had left lately.
class KingWatch {
 public:
  // How long he has stood without losing a twentieth of a life.
  double Look(double seconds) {
    const EnemyAI* now = StandingKing();
    gaveWay_ = now && (now != king_ || LivesLeft(*now) < least_ - 0.05);
    if (!now || gaveWay_) {
      king_ = now;
      least_ = now ? LivesLeft(*now) : 0;
      standing_ = 0;
    } else {
      standing_ += seconds;
    }
    return standing_;
  }

  // Whether, at the last look, a king had come or lost ground.
  bool GaveWay() const { return gaveWay_; }

 private:
  const EnemyAI* king_ = nullptr;
  double least_ = 0, standing_ = 0;
  bool gaveWay_ = false;
};

int LivingEnemies() {
  return static_cast<int>(std::ranges::count_if(TaggedNow("Enemy"), [](const Object* enemy) {
    const EnemyAI* ai = enemy->Get<EnemyAI>();
    return ai && !ai->dead;
  }));
}

// Waits for the control while the scene stays; false if the scene went first, as when the king falls just as
// she reaches for the pause button.
bool UntilControlHere(Pilot& pilot, std::string_view control, float seconds) {
  const std::string scene = SceneNow();
  for (float waited = 0; waited < seconds; waited += pilot.frameSeconds()) {
    if (SceneName() != scene) return false;
    if (pilot.CanTap(control)) return true;
    pilot.Frame();
  }
  DeadEnd(pilot, control);
}

// From the pause panel, as a player who sees that the king is too strong for her yet. A panel that opens
// just as she reaches for the pause button is answered first. False if the run ended by itself first.
bool GiveUp(Pilot& pilot, Autoplay& bot) {
  constexpr int kTries = 5, kAnswers = 20;
  fmt::print(stderr, "campaign: she gives up on {}\n", SceneName());
  const std::string scene = SceneNow();
  for (int tries = 1;; ++tries) {
    if (!UntilControlHere(pilot, "GameManager::PauseIfPlaying", 10)) return false;
    pilot.Tap("GameManager::PauseIfPlaying");
    if (pilot.WaitUntil([&] { return SceneName() != scene || pilot.CanTap("HomeButton::Home"); }, 5)) break;
    if (tries == kTries) DeadEnd(pilot, "HomeButton::Home");
    for (int taps = 0;
         taps < kAnswers && SceneName() == scene && !pilot.CanTap("GameManager::PauseIfPlaying"); ++taps) {
      if (!bot.AnswerPanel()) pilot.Frame();
    }
  }
  if (SceneName() != scene) return false;
  pilot.Tap("HomeButton::Home");
  pilot.UntilScene(kHome, 30);
  return true;
}

float Kills() { return TheController<GameManager>().kill; }

// Until the run ends, or until she sees that the king will not fall: he has stood for minutes without losing
// ground, or the run has gone on too long. Says which. A run in which nobody falls and no king gives ground
// for minutes has lost its way.
Lesson PlayOut(Pilot& pilot, Autoplay& bot, int stage) {
  const std::string scene = SceneNow();
  KingWatch king;
  double played = 0, idleSeconds = 0;
  for (float kills = -1; SceneName() == scene; played += kSliceSeconds) {
    bot.Play(kSliceSeconds);
    if (SceneName() != scene) break;
    const double kingSeconds = king.Look(kSliceSeconds);
    idleSeconds = Kills() == kills && !king.GaveWay() ? idleSeconds + kSliceSeconds : 0;
    kills = Kills();
    if (idleSeconds > kIdleSeconds)
      throw std::runtime_error(fmt::format(
          "nobody has fallen in stage {} for {} s, with {} enemies on the field: {}, [{}]", stage,
          kIdleSeconds, LivingEnemies(), DescribeState().dump(), fmt::join(pilot.Controls(), ", ")));
    if ((kingSeconds > kKingPatience || played > kLongestRun) && GiveUp(pilot, bot))
      return Lesson::TheKingStood;
  }
  return Lesson::SheFell;
}

}  // namespace

nlohmann::ordered_json Describe(const Attempt& attempt) {
  return {{"stage", attempt.stage},
          {"cleared", attempt.cleared},
          {"seconds", attempt.seconds},
          {"kills", attempt.kills},
          {"deaths", attempt.deaths}};
}

Campaign::Campaign(Rig& rig) : rig_(rig), seed_(rig.seed()) {}

Attempt Campaign::Next() {
  if (finished_) throw std::logic_error("the campaign is over");
  Pilot& pilot = rig_.pilot();
  GoHome(pilot);
  const int stage = std::clamp(Database::data.Stage, 1, kEndlessStage);
  attemptsOnStage_ = stage == lastStage_ ? attemptsOnStage_ + 1 : 1;
  lastStage_ = stage;
  if (attemptsOnStage_ > kMostAttempts)
    throw std::runtime_error(fmt::format("stage {} still stands after {} attempts", stage, kMostAttempts));

  Prepare(pilot, {.failures = attemptsOnStage_ - 1, .lesson = lesson_});
  Enter(pilot, stage);
  Tally tally(pilot, stage);
  Autoplay bot(pilot, seed_ * 1000 + static_cast<uint64_t>(attemptsOnStage_));
  bot.LimitRevivals(kRevivals);
  // The endless stage is cleared by lasting.
  if (stage == kEndlessStage) {
    bot.Play(kEndlessSeconds);
    finished_ = SceneName() == "Stage6";
    lesson_ = finished_ ? Lesson::None : Lesson::SheFell;
    return tally.Finish(finished_);
  }
  lesson_ = PlayOut(pilot, bot, stage);
  const bool cleared = SceneName() == fmt::format("After{}Stage", stage);
  if (cleared) lesson_ = Lesson::None;
  return tally.Finish(cleared);
}

void Campaign::Play(std::ostream& lines) {
  while (!finished_) {
    const Attempt attempt = Next();
    lines << Describe(attempt).dump() << std::endl;
    fmt::print(stderr, "campaign: stage {} {} in {} s\n", attempt.stage, attempt.cleared ? "cleared" : "lost",
               attempt.seconds);
  }
  lines << nlohmann::ordered_json{{"stage", kEndlessStage}, {"finished", true}}.dump() << std::endl;
}

}  // namespace sb
