/*
 * Looks over the running game for states that should not occur and throws at the first one found,
 * through Fault, with the scene's name. Watch::Look makes its checks in a fixed order: panels,
 * numbers, pools, the save, then dead ends. Some judge the present moment alone; others compare
 * with what earlier looks left in the members, such as the panel last seen, the last save read or
 * the time since a condition failed. Those need repeated calls on one Watch, with a `now` that
 * does not go back.
 */
#include "playtest/watch.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "desktop/services/disk_files.h"
#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/enemies/enemy_ai.h"
#include "game/pools/pool.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "platform/world/time.h"
#include "playtest/state.h"

namespace sb {
namespace {

// Does not return, so callers can use a value right after the check that faults without it.
[[noreturn]] void Fault(std::string what) {
  throw std::runtime_error(fmt::format("in \"{}\": {}", SceneName(), what));
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quat q) { return std::isfinite(q.w) && Finite(Vec3(q.x, q.y, q.z)); }

// A number that its span keeps at 0 or above may never go below: a balance, a price, a level or a count.
void LookAtRecord(const Data& data) {
  ForEachFieldAndSpan(data, [](std::string_view name, const auto& field, const auto& span) {
    using Field = std::decay_t<decltype(field)>;
    if constexpr (std::is_floating_point_v<Field>) {
      if (!std::isfinite(field)) Fault(fmt::format("the record's {} is {}", name, field));
    }
    // A NaN is never below 0, so this test alone would let it pass; hence the one before.
    if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
      if (field < 0 && span.least >= 0)
        Fault(fmt::format("the {} {} is {}", span == kMoney ? "balance" : "record's", name, field));
    }
  });
}

bool Paused() { return Time::scale == 0 || World::Current().suspended; }

// Something a player could tap now other than the joystick, which moves her and nothing else.
bool AnythingToTap(const Pilot& pilot) {
  return std::ranges::any_of(pilot.Controls(), [](const std::string& name) { return name != "Joystick"; });
}

PlayerCtrl* Player() {
  Object* player = FindWithTag("Player");
  return player ? player->Get<PlayerCtrl>() : nullptr;
}

}  // namespace

std::string WhatDoesNotLoadBack(const Data& data) {
  const std::string bytes = Serialize(data);
  std::string error;
  const std::optional<Data> loaded = Deserialize(bytes, &error);
  if (!loaded) return "it cannot be read: " + error;
  if (*loaded == data) return "";
  // Rare, so the fields are named the slow way.
  const nlohmann::json before = nlohmann::json::parse(bytes),
                       after = nlohmann::json::parse(Serialize(*loaded));
  std::string differences;
  for (const auto& [name, value] : before.items())
    if (after.value(name, nlohmann::json()) != value) differences += " " + name;
  // A NaN is unequal even to itself, so two records can differ though no field's text does; an
  // empty list is read that way.
  return "these come back different:" + (differences.empty() ? std::string(" (a NaN)") : differences);
}

void Watch::Look(double now) {
  LookAtPanels();
  LookAtNumbers();
  LookAtPools();
  LookAtSave();
  LookForDeadEnds(now);
}

// Unlike the look during play, this wants the file to equal the live record, so it belongs after
// the game has written its last save.
void Watch::LookAtLastSave() const {
  const Files::Content content = ReadFile(saveFile_);
  const std::optional<Data> saved = content.bytes ? Deserialize(*content.bytes) : std::nullopt;
  if (!saved) Fault("after quitting, the save file cannot be read: " + content.error);
  if (!(*saved == Database::data)) Fault("after quitting, the save file holds an older record than the game");
}

void Watch::LookAtPanels() {
  const GameManager* manager = FindOn<GameManager>("GameController");
  std::vector<Object*> shown;
  if (manager) {
    for (const Ref<Object>& panel : manager->Panels)
      if (panel && panel->activeSelf()) shown.push_back(panel.get());
  }
  if (shown.size() > 1)
    Fault(fmt::format("{} and {} are up at once, the one drawn through the other", shown[0]->name,
                      shown[1]->name));
  Object* up = shown.empty() ? nullptr : shown.front();
  // Only a panel that was up at the last look too is judged: seen at 12.0 on the game's clock and
  // still up at 12.5, it let the run go on for 0.500 s.
  if (up && up == panelSeen_.get() && Time::now > clockSeen_)
    Fault(fmt::format("the run went on for {:.3f} s under {}, which holds it", Time::now - clockSeen_,
                      up->name));
  panelSeen_ = up;
  clockSeen_ = Time::now;
}

void Watch::LookAtNumbers() const {
  LookAtRecord(Database::data);
  if (!std::isfinite(Time::scale) || Time::scale < 0) Fault(fmt::format("the time scale is {}", Time::scale));
  for (const auto& object : World::Current().objects()) {
    if (!object->active()) continue;
    if (!Finite(object->localPosition) || !Finite(object->localScale) || !Finite(object->localRotation))
      Fault(fmt::format("{} stands nowhere: its position, scale or turn is not finite", object->name));
    if (const EnemyAI* enemy = object->Get<EnemyAI>(); enemy && !std::isfinite(enemy->CurHp))
      Fault(fmt::format("{} has {} hit points", object->name, enemy->CurHp));
  }
  if (const PlayerCtrl* player = Player(); player && !std::isfinite(player->PlayerCurHP()))
    Fault(fmt::format("she has {} hit points", player->PlayerCurHP()));
}

void Watch::LookAtPools() const {
  for (const auto& object : World::Current().objects()) {
    const Pool* pool = object->Get<Pool>();
    if (!pool) continue;
    std::unordered_set<const Object*> queued;
    for (const Ref<Object>& waiting : pool->waiting()) {
      // Comes first, as the checks after it reach through the reference.
      if (!waiting) Fault(fmt::format("{} holds a destroyed object", object->name));
      if (!queued.insert(waiting.get()).second)
        Fault(fmt::format("{} is queued twice in {}", waiting->name, object->name));
      if (waiting->activeSelf())
        Fault(fmt::format("{} is in use while it waits in {}", waiting->name, object->name));
    }
  }
}

void Watch::LookAtSave() {
  if (const std::string problem = WhatDoesNotLoadBack(Database::data); !problem.empty())
    Fault("the record does not load back equal: " + problem);
  Files::Content content = ReadFile(saveFile_);
  // A file that gives no bytes is passed over, and bytes that passed before are not parsed again.
  if (!content.bytes || *content.bytes == lastSave_) return;
  const std::optional<Data> saved = Deserialize(*content.bytes, &content.error);
  if (!saved) Fault("the save file cannot be read: " + content.error);
  if (Serialize(*saved) != *content.bytes) Fault("the save file does not load back equal");
  lastSave_ = std::move(*content.bytes);
}

void Watch::LookForDeadEnds(double now) {
  // Expect takes what should hold, so each case is written as its negation, and each has its own
  // timer.
  stuck_.Expect(!(Paused() && !AnythingToTap(pilot_)), now, "paused for {:.0f} s with nothing to tap");
  const PlayerCtrl* player = Player();
  const bool inRun = player && FindOn<RespawnEnemy>("GameController");
  pausedRun_.Expect(!(inRun && Paused()), now,
                    "the run has stayed paused for {:.0f} s, whatever the monkey and the bot tapped");
  slowRun_.Expect(!(inRun && Time::scale > 0 && Time::scale < 1), now,
                  "the run has gone slowly for {:.0f} s");
  const bool going = inRun && !Paused();
  fallen_.Expect(!(going && player->PlayerCurHP() <= 0), now, "she fell {:.0f} s ago and nothing came");
  // Time outside a run or under a pause does not count as standing still.
  if (going)
    LookForProgress(now);
  else
    stillSince_ = now;
}

// A `since_` below 0 means that the condition held at the last look, so `now` must not be
// negative. With a patience of 10, a failure first seen at 100 is noted, passes at 110 and faults
// at 111 with 11 s; one look that finds it holding starts the count anew.
void Watch::Condition::Expect(bool holds, double now, fmt::format_string<double> complaint) {
  if (holds) {
    since_ = -1;
  } else if (since_ < 0) {
    since_ = now;
  } else if (now - since_ > patience_) {
    Fault(fmt::format(complaint, now - since_));
  }
}

void Watch::LookForProgress(double now) {
  nlohmann::json state = DescribeState();
  // Her own place is left out, so walking about is no progress, while hit points, kills and even a
  // boss's step are, as its place sits deeper in the state.
  state.erase("x");
  state.erase("z");
  std::string progress = state.dump();
  if (progress != progress_) {
    progress_ = std::move(progress);
    stillSince_ = now;
  } else if (now - stillSince_ > kStillness) {
    Fault(fmt::format("the run has stood still for {:.0f} s: {}", now - stillSince_, progress_));
  }
}

}  // namespace sb
