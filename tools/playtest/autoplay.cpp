#include "playtest/autoplay.h"

#include <fmt/core.h>

#include "game/enemies/attacks/attack.h"
#include "game/enemies/enemy_ai.h"
#include "game/progression/chest.h"
#include "game/progression/pickups.h"
#include "game/progression/scroll.h"
#include "game/progression/soul_shop.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "platform/visual/model.h"
#include "platform/world/time.h"

namespace sb {
namespace {

constexpr float kThinkSeconds = 0.1f;
// The stand-in ad closes by itself within seconds, and pays a moment later.
constexpr float kAdPatience = 15, kRewardSeconds = 0.5f;
constexpr float kEnemyReach = 3.5f, kDangerMargin = 1.2f, kPickupReach = 9, kKeeperReach = 100;
// Chests are set down up to sixteen units ahead or behind her, and are worth the walk.
constexpr float kChestReach = 24;
// Against the crowd's push, which is up to one for each enemy close by.
constexpr float kChestPull = 3;
// Red ground or a blow close enough to push her this hard keeps her from setting out.
constexpr float kChestDanger = 1;

bool Names(std::string_view control, std::string_view word) { return control.find(word) != control.npos; }

// The answers a player would give, best first. A word that is not here is still tapped, after these.
constexpr std::string_view kWanted[] = {"Revival", "ChooseReward", "GetReward", "Choice",
                                        "Select",  "Continue",     "AgainPlay", "Start",
                                        "Close",   "OK",           "Ok"};
// What leaves the run or stops it; tapped only when nothing else would let the game go on.
constexpr std::string_view kShunned[] = {"Home", "home",    "Quit", "PauseIfPlaying",
                                         "Die",  "Setting", "Exit", "Magnetic"};

bool Shunned(std::string_view control) {
  return std::ranges::any_of(kShunned, [&](std::string_view word) { return Names(control, word); });
}

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

// Away from `from`, stronger the closer it is, nothing beyond `reach`.
Vec2 Flee(Vec2 at, Vec2 from, float reach, float weight) {
  const Vec2 away = at - from;
  const float distance = glm::length(away);
  if (distance >= reach) return Vec2(0);
  const Vec2 way = distance > 1e-3f ? away / distance : Vec2(1, 0);
  return way * weight * (1 - distance / reach);
}

// Out of a red mark on the ground, the shortest way, stronger the deeper she stands in it; nothing beyond
// `margin` from its edge.
Vec2 EscapeMark(const Decal& mark, Vec3 at, float margin, float weight) {
  const Object& holder = mark.object();
  const Vec3 local = holder.ToLocal(at);
  const Vec2 fromCentre = Vec2(local.x, local.z) - mark.offset;
  const Vec2 half = mark.size / 2.f;
  Vec2 out;
  float depth;
  if (mark.form == Decal::Form::Lane) {
    // Across the lane, never along it: the shot comes down its length.
    const float side = fromCentre.x >= 0 ? 1.f : -1.f;
    if (std::abs(fromCentre.y) > half.y + margin) return Vec2(0);
    out = {side, 0};
    depth = half.x + margin - std::abs(fromCentre.x);
  } else {
    const float distance = glm::length(fromCentre);
    out = distance > 1e-3f ? fromCentre / distance : Vec2(1, 0);
    depth = half.x + margin - distance;
  }
  if (depth <= 0) return Vec2(0);
  const Vec3 way = holder.ToWorld(local + Vec3(out.x, 0, out.y)) - holder.ToWorld(local);
  const Vec2 flat = Flat(way);
  return glm::length(flat) > 1e-6f ? glm::normalize(flat) * weight * (0.5f + depth) : Vec2(0);
}

bool IsWarning(const Decal& mark) {
  return mark.enabled() && mark.object().active() && mark.color.r > 0.8f && mark.color.g < 0.4f &&
         mark.color.a > 0.05f;
}

// A stage, or a debug scene built on one.
bool InARun() { return FindWithTag("Player") != nullptr; }

bool IsPickup(const Object& object) {
  return object.Get<LandedCollector>() || object.Get<EnemySoul>() || object.Get<Exp_Bottle>() ||
         object.Get<MagicScroll>() || object.Get<God>();
}

// Nothing red under her or flying at her, no king near, and health to spare.
bool SafeForAChest(Vec2 danger) {
  const PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
  return glm::length(danger) < kChestDanger && vitals.PlayerCurHP() > 0.5 * vitals.PlayerMaxHP;
}

bool IsClosedChest(const Object& object) {
  const Chest* chest = object.Get<Chest>();
  return chest && !chest->isOpened();
}

// The keeper is the way on from his field, wherever he stands.
float ReachOf(const Object& pickup) { return pickup.Get<God>() ? kKeeperReach : kPickupReach; }

}  // namespace

bool Autoplay::Play(float seconds, const std::function<bool()>& done) {
  const double start = Time::realNow;
  double nextThought = start;
  while (InARun() && !World::Current().quitRequested() && Time::realNow - start < seconds) {
    if (done && done()) break;
    if (Time::realNow >= nextThought) {
      nextThought = Time::realNow + kThinkSeconds;
      if (AnswerPanel()) continue;
      const Vec2 heading = Heading();
      if (!pilot_.Steer(heading)) pilot_.Release();
    }
    pilot_.Frame();
  }
  pilot_.Release();
  return done && done();
}

bool Autoplay::AnswerPanel() {
  std::vector<std::string> controls = pilot_.Controls();
  // The stand-in ad closes by itself with its reward; closing it early would forfeit that.
  std::erase_if(controls, [](const std::string& c) { return c == "Joystick" || Names(c, "AdPlaceholder"); });
  if (revivalsLeft_ == 0) std::erase_if(controls, [](const std::string& c) { return Names(c, "Revival"); });
  // A tap that changed nothing, such as on a card already at its limit, is not made again while nothing else
  // changes.
  if (controls == lastControls_) {
    fruitless_.insert(lastTap_);
  } else {
    lastControls_ = controls;
    fruitless_.clear();
  }
  std::erase_if(controls, [&](const std::string& c) { return fruitless_.contains(c); });
  std::vector<std::string> choice;
  for (std::string_view wanted : kWanted) {
    for (const std::string& control : controls)
      if (Names(control, wanted) && !Shunned(control)) choice.push_back(control);
    if (!choice.empty()) break;
  }
  // The HUD's own buttons are left alone while the fight goes on.
  const bool paused = Time::scale == 0;
  if (choice.empty() && paused)
    std::ranges::copy_if(controls, std::back_inserter(choice), [](const auto& c) { return !Shunned(c); });
  // On the pause panel, the pause button goes on; when she will not get up again, she goes home rather than
  // start over; anywhere else, only a stuck game leaves the run.
  if (choice.empty() && paused) {
    const std::string_view way = revivalsLeft_ == 0 ? "Home" : "Pause";
    for (const std::string& control : controls)
      if (Names(control, "Pause") || Names(control, way)) choice.push_back(control);
    if (choice.empty()) choice = controls;
  }
  if (choice.empty()) return false;
  pilot_.Release();
  const std::string tapped = choice[std::uniform_int_distribution<size_t>(0, choice.size() - 1)(dice_)];
  // A panel that pops in between the look and the tap may cover it; the next look sees the panel.
  if (pilot_.CanTap(tapped)) {
    pilot_.Tap(tapped);
    taps_.push_back(tapped);
    lastTap_ = tapped;
    if (World::Current().suspended) SitThroughAd(tapped);
  }
  // Panels pop in and out in real time.
  pilot_.Wait(0.3f);
  return true;
}

// A second tap while the ad plays out would buy a second ad, and another could leave before it pays.
void Autoplay::SitThroughAd(std::string_view tapped) {
  if (!pilot_.WaitUntil([] { return !World::Current().suspended; }, kAdPatience))
    throw std::runtime_error(fmt::format("the ad behind {} never closed", tapped));
  pilot_.Wait(kRewardSeconds);
  if (revivalsLeft_ && Names(tapped, "Revival")) --*revivalsLeft_;
}

Vec2 Autoplay::Heading() {
  const Object* player = FindWithTag("Player");
  if (!player) return Vec2(0);
  const Vec2 at = Flat(player->position());
  // Between two areas the keeper waits, with his shop and the way on, until she walks up to him.
  if (const Object* keeper = FindWithTag("God"))
    return glm::normalize(Flat(keeper->position()) - at + Vec2(1e-4f));
  // The crowd is walked round; red ground and flying blows are run from.
  Vec2 crowd(0), danger(0);
  for (const Object* enemy : TaggedNow("Enemy")) {
    const EnemyAI* ai = enemy->Get<EnemyAI>();
    if (!ai || ai->dead) continue;
    (ai->boss ? danger : crowd) +=
        Flee(at, Flat(enemy->position()), ai->boss ? 2 * kEnemyReach : kEnemyReach, ai->boss ? 3.f : 1.f);
  }
  for (const Decal* mark : Decal::All())
    if (IsWarning(*mark)) danger += EscapeMark(*mark, player->position(), kDangerMargin, 4);
  std::optional<Vec2> nearest, chest;
  const auto closer = [&](std::optional<Vec2>& best, Vec2 point, float reach) {
    if (glm::distance(at, point) < reach && (!best || glm::distance(at, point) < glm::distance(at, *best)))
      best = point;
  };
  for (const auto& object : World::Current().objects()) {
    if (!object->active()) continue;
    if (object->Get<EnemyAttack>()) {
      const Vec3 size = object->scale();
      // One still held by its shooter comes with the crowd.
      (object->parent() ? crowd : danger) +=
          Flee(at, Flat(object->position()), 0.5f * std::max(size.x, size.z) + kDangerMargin, 4);
    } else if (IsPickup(*object)) {
      closer(nearest, Flat(object->position()), ReachOf(*object));
    } else if (IsClosedChest(*object)) {
      closer(chest, Flat(object->position()), kChestReach);
    }
  }
  const Vec2 push = crowd + danger;
  // With nothing close, she walks a slow circle: a still mage is soon surrounded.
  wander_ += kThinkSeconds * 0.35f;
  Vec2 heading = push + 0.35f * Vec2(std::cos(wander_), std::sin(wander_));
  if (chest && SafeForAChest(danger) && (!nearest || glm::distance(at, *nearest) > 2)) {
    // She threads her way through the crowd to it; what lies at her feet she picks up on the way.
    heading += kChestPull * glm::normalize(*chest - at + Vec2(1e-4f));
  } else if (nearest && glm::length(push) < 0.5f) {
    heading += glm::normalize(*nearest - at + Vec2(1e-4f));
  }
  return glm::length(heading) > 1e-3f ? glm::normalize(heading) : Vec2(1, 0);
}

}  // namespace sb
