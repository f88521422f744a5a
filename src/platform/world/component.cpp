/*
 * Keeps a component's live state in step with its own switch and its object's activity, and takes
 * it off the world's phase lists when it stops being live.
 */
#include "platform/world/scheduler.h"
#include "platform/world/world.h"

namespace sb {
namespace {

Routine Delayed(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

RoutineHandle Component::Run(Routine routine) {
  // Tests the object and not `live_`, so a disabled component can still run routines.
  return object_->active() ? World::Current().scheduler_->Start(*this, std::move(routine)) : RoutineHandle();
}

RoutineHandle Component::After(Wait wait, std::function<void()> call) {
  return Run(Delayed(wait, std::move(call)));
}

void Component::StopRoutines() { World::Current().scheduler_->StopAll(*this); }

void Component::Skip(Phase phase) {
  skipped_ |= 1 << phase;
  World::Current().Delist(*this, phase);
}

void Component::Refresh() {
  const bool live = created_ && enabled_ && object_->active();
  if (live == live_) return;
  // Set before the handlers run, so that a nested Refresh compares with the new state and does not
  // repeat them.
  live_ = live;
  if (live) {
    World::Current().Enlist(*this);
    OnEnable();
  } else {
    for (int phase = 0; phase < kPhases; ++phase) World::Current().Delist(*this, Phase(phase));
    // Dropped before OnDisable, so an event raised there no longer reaches these handlers.
    subscriptions_.clear();
    OnDisable();
  }
}

void Component::StartIfDue() {
  if (started_ || !live_) return;
  started_ = true;
  OnStart();
}

}  // namespace sb
