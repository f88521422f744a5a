/*
 * Drives the game frame by frame: objects are made asleep, woken together, listed by phase and
 * called in a fixed order. Destruction and scene changes are only noted while callbacks run and
 * are carried out at the end of the frame, so pointers held during a pass stay usable. Lists that
 * callbacks can extend are walked by index, because growth would invalidate iterators. The clock,
 * the input state and both chance sequences are global, and a new world resets them.
 */
#include "platform/world/world.h"

#include <fmt/core.h>

#include "platform/physics/physics.h"
#include "platform/services/services.h"
#include "platform/ui/touch.h"
#include "platform/world/input.h"
#include "platform/world/random.h"
#include "platform/world/scheduler.h"

namespace sb {

World::World(uint64_t seed)
    : scheduler_(std::make_unique<Scheduler>()),
      physics_(std::make_unique<Physics>()),
      touch_(std::make_unique<Touch>()) {
  if (current_) Fail("only one world can exist at a time");
  current_ = this;
  Time::scale = 1;
  Time::delta = Time::realDelta = Time::stepFraction = 0;
  Time::now = Time::realNow = 0;
  Time::frame = Time::step = 0;
  Input::axes = Vec2(0);
  Input::backPressed = Input::backQueued = Input::backTaken = false;
  Input::pointerQueue.clear();
  Chance() = Random(seed);
  // The inverted seed gives decoration a sequence of its own that still follows from the same
  // seed.
  Looks() = Random(~seed);
}

World::~World() {
  // Handlers run here may still ask for the current world, so the pointer is cleared only
  // afterwards.
  DestroyRoots(true);
  current_ = nullptr;
}

void World::AddScene(std::string name, std::function<void()> builder) {
  scenes_[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : scenes_) names.push_back(name);
  return names;
}

void World::LoadScene(std::string_view name) {
  // An unknown name is logged and leaves an earlier request standing.
  if (!HasScene(name)) return LogError(fmt::format("There is no scene called \"{}\"", name));
  nextScene_ = name;
}

std::shared_ptr<HeldLoad> World::LoadSceneHeld(std::string_view name) {
  // The caller shares this object and sets `allowActivation` on it; a second call replaces the
  // load the world is following.
  return heldLoad_ = std::make_shared<HeldLoad>(HeldLoad{std::string(name)});
}

void World::Frame(float realSeconds) {
  // A stall of 2 seconds counts as 0.1, which also bounds the physics steps it can cause.
  realSeconds = std::min(realSeconds, Time::kLongestFrame);
  ++Time::frame;
  Wake(0);
  services().Poll(realSeconds);
  // The queue is emptied before delivery, so events queued by a handler wait for the next frame.
  touch_->Deliver(std::exchange(Input::pointerQueue, {}));
  Input::backPressed = std::exchange(Input::backQueued, false);
  Input::backTaken = false;
  // Both clocks stand still from here on, though the frame number has moved.
  if (suspended) return;

  Time::realDelta = realSeconds;
  Time::delta = realSeconds * Time::scale;
  Time::realNow += Time::realDelta;
  Time::now += Time::delta;
  RunStarts();
  RunPhysics();
  RunPhase(Component::kUpdate, &Component::OnUpdate);
  scheduler_->ResumeDue(false);
  RunPhase(Component::kAnimate, &Component::OnAnimate);
  // Components that arrived during the updates get their start before the late updates.
  RunStarts();
  RunPhase(Component::kLateUpdate, &Component::OnLateUpdate);
  scheduler_->ResumeDue(true);
  DestroyDoomed();
  AdvanceHeldLoad();
  if (!nextScene_.empty()) ChangeScene();
}

void World::RunStarts() {
  for (size_t i = 0; i < starting_.size(); ++i) {
    // The list may grow while it is walked, and a component destroyed since it was listed reads as
    // null.
    if (Component* component = starting_[i]) component->StartIfDue();
  }
  starting_.clear();
}

void World::RunPhysics() {
  const float frameDelta = std::exchange(Time::delta, Time::kStep);
  // A frame of 0.05 with nothing left over runs two steps of 0.02 and keeps 0.01, a fraction of
  // 0.5. The scale is tested before each step, so a step that sets it to 0 stops the rest.
  for (unstepped_ += frameDelta; unstepped_ >= Time::kStep && Time::scale > 0; unstepped_ -= Time::kStep) {
    ++Time::step;
    RunPhase(Component::kStep, &Component::OnStep);
    physics_->Step();
  }
  Time::stepFraction = std::min(1.f, static_cast<float>(unstepped_ / Time::kStep));
  // The steps saw their own length as the delta; the updates need the frame's again.
  Time::delta = frameDelta;
}

// Components leave holes when they go and join at the end, so a pass is safe from whatever its callbacks do.
void World::RunPhase(Component::Phase phase, void (Component::*step)()) {
  std::vector<Component*>& list = phases_[phase];
  // Holes are closed only before a pass, and each component that moved is told its new place,
  // since `Delist` finds it by that.
  if (std::exchange(holes_[phase], false)) {
    const auto firstHole = std::find(list.begin(), list.end(), nullptr) - list.begin();
    std::erase(list, nullptr);
    for (size_t i = firstHole; i < list.size(); ++i) list[i]->places_[phase] = static_cast<int>(i);
  }
  // A crowd's components lie all over memory; asking for the next few early hides most of the wait for them.
  constexpr size_t kAhead = 8;
  // Components that join during the pass lie beyond the count and wait for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(list[i + kAhead]);
    if (list[i] && !list[i]->started_) list[i]->StartIfDue();
    // The entry is read again because the start just above may have delisted the component.
    if (list[i]) (list[i]->*step)();
  }
}

void World::Enlist(Component& component) {
  // One that has started before joins the phases again without a second start.
  if (!component.started_) starting_.emplace_back(component);
  for (int phase = 0; phase < Component::kPhases; ++phase) {
    if (component.skipped_ & 1 << phase) continue;
    component.places_[phase] = static_cast<int>(phases_[phase].size());
    phases_[phase].push_back(&component);
  }
}

void World::Delist(Component& component, Component::Phase phase) {
  // A negative place means it is not in this list, so delisting twice does no harm.
  if (component.places_[phase] < 0) return;
  phases_[phase][std::exchange(component.places_[phase], -1)] = nullptr;
  holes_[phase] = true;
}

Object& World::NewObject(std::string name) {
  Object& object = *objects_.emplace_back(new Object(std::move(name)));
  sleepers_.emplace_back(object);
  return object;
}

void World::Wake(size_t firstSleeper) {
  std::vector<Object*> waking;
  for (size_t i = firstSleeper; i < sleepers_.size(); ++i) {
    if (Object* object = sleepers_[i]) waking.push_back(object);
  }
  // Cut before any handler runs, so that objects made by handlers stay listed for a later call.
  sleepers_.resize(firstSleeper);
  // Three rounds, so that the first handler to run already finds the whole group awake and its
  // activity marked.
  for (Object* object : waking) object->awake_ = true;
  for (Object* object : waking) object->MarkActivity();
  for (Object* object : waking) {
    if (object->active_) object->RunHandlers();
  }
}

// Newest first, so that what was made in play goes while the scene's controllers are still there. Nothing is
// freed until every handler has run.
void World::DestroyDoomed() {
  if (!anyDoomed_) return;
  // Deactivating an object can doom others, so the passes repeat until one adds none.
  while (std::exchange(anyDoomed_, false)) {
    for (size_t i = objects_.size(); i-- > 0;) {
      if (objects_[i]->doomed_) objects_[i]->SetActive(false);
    }
  }
  for (size_t i = objects_.size(); i-- > 0;) {
    if (objects_[i]->doomed_) Dismantle(*objects_[i]);
  }
  // Parents that stay must drop their pointers to doomed children before those are freed below.
  for (const auto& object : objects_) {
    if (!object->doomed_)
      std::erase_if(object->children_, [](const Object* child) { return child->doomed_; });
  }
  std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
}

void World::Dismantle(Object& object) {
  object.doomed_ = true;
  object.awake_ = false;
  object.RefreshActivity();
  for (const Object::Slot& slot : object.components_) {
    // A doomed child is reached both through its parent and on its own turn; clearing the flag
    // keeps `OnDestroy` to one call.
    if (std::exchange(slot.component->created_, false)) slot.component->OnDestroy();
  }
  for (Object* child : object.children_) Dismantle(*child);
}

// A handler of a leaving object may set another free or make a new one, so this goes round until none is
// left.
void World::DestroyRoots(bool persistentToo) {
  do {
    DestroyDoomed();
    for (const auto& object : objects_) {
      // Only roots are marked, as `Dismantle` takes their children along; a child's own
      // `persistent_` is not looked at.
      if (!object->parent_ && (persistentToo || !object->persistent_)) object->Destroy();
    }
  } while (anyDoomed_);
}

void World::AdvanceHeldLoad() {
  if (!heldLoad_) return;
  heldLoad_->progress = heldLoad_->allowActivation ? 1 : 0.9f;
  // This runs just before `Frame` checks for a requested scene, so the change comes in the same
  // frame.
  if (heldLoad_->allowActivation) LoadScene(heldLoad_->scene);
}

void World::ChangeScene() {
  // Cleared first, so that a load requested by a handler or by the builder is kept for the next
  // frame.
  const std::string name = std::exchange(nextScene_, {});
  DestroyRoots(false);
  heldLoad_.reset();
  services().text->ClearParameters();
  Time::scale = 1;
  onSceneChange();
  // Leaving handlers and `onSceneChange` still see the old name; the builder sees the new one.
  sceneName_ = name;
  Build(scenes_.at(name));
  // The frame is drawn next, and should not show a scene whose camera has yet to find its place.
  RunStarts();
  RunPhase(Component::kLateUpdate, &Component::OnLateUpdate);
}

void World::SendMessage(std::string_view objectName, std::string_view message, std::string_view text) {
  Object* receiver = FindNamed(objectName);
  if (!receiver) return LogError(fmt::format("No \"{}\" is there to receive {}", objectName, message));
  // The size is read each time round, so components added by a handler get the message too.
  for (size_t i = 0; i < receiver->components_.size(); ++i)
    receiver->components_[i].component->OnMessage(message, text);
}

void World::SetInBackground(bool inBackground) {
  // Only a change goes further; repeating the same state tells the components nothing.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) touch_->Cancel();
  ForEachActiveComponent([&](Component& component) { component.OnBackground(inBackground); });
}

void World::Quit() {
  quitRequested_ = true;
  ForEachActiveComponent([](Component& component) { component.OnQuit(); });
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& visit) {
  // Objects made by a visit are left out, while components added to the current object are
  // included. If a visit deactivates that object, its remaining components are skipped.
  for (size_t i = 0, count = objects_.size(); i < count; ++i) {
    Object& object = *objects_[i];
    for (size_t j = 0; j < object.components_.size() && object.active_; ++j)
      visit(*object.components_[j].component);
  }
}

}  // namespace sb
