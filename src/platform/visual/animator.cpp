/*
 * Plays the clips of a state graph. Each OnAnimate takes at most one transition, advances the
 * time, poses the object through the clip's track and then fires the events that are due.
 * Transitions are tested only while unsettled_ is set: after a flag changes, a state is entered or
 * a clip reaches its end.
 */
#include "platform/visual/animator.h"

namespace sb {

void Animator::SetBool(Symbol flag, bool value) {
  if (GetBool(flag) == value) return;
  if (value) {
    set_.push_back(flag);
  } else {
    std::erase(set_, flag);
  }
  unsettled_ = true;
}

void Animator::Play(Symbol state) {
  const auto next = std::ranges::find(graph_.clips, state, &Clip::state);
  if (next == graph_.clips.end()) Fail(object().name + " was asked to play a state it lacks");
  // clip_ points into graph_.clips, so that vector must not be reallocated while the animator is
  // in use.
  const Clip& left = *std::exchange(clip_, &*next);
  const bool cutShort = seconds_ > 0 && seconds_ < left.length;
  seconds_ = loopStart_ = 0;
  nextEvent_ = 0;
  ++entries_;
  unsettled_ = true;
  // A clip left halfway is put in its final pose, so that nothing it moves stays in between.
  if (left.track && cutShort) left.track(object(), left.length);
}

void Animator::OnDisable() {
  set_.clear();
  Play(graph_.clips.front().state);
}

void Animator::OnAnimate() {
  if (unsettled_) TakeTransition();
  const float before = seconds_;
  seconds_ += (realTime ? Time::realDelta : Time::delta) * speed;
  unsettled_ |= before < clip_->length && seconds_ >= clip_->length;
  if (clip_->track) {
    clip_->track(object(),
                 clip_->loop ? std::fmod(seconds_, clip_->length) : std::min(seconds_, clip_->length));
  }
  if (!clip_->events.empty()) FireEvents();
}

void Animator::TakeTransition() {
  unsettled_ = false;
  for (const Transition& transition : graph_.transitions) {
    // A transition without `from` applies in any state but its own target, which it would
    // otherwise keep restarting.
    if (transition.from ? transition.from != clip_->state : transition.to == clip_->state) continue;
    if (!std::ranges::all_of(transition.conditions, [&](const Condition& c) { return Holds(c); })) continue;
    // Triggers are used up only once all the conditions hold.
    for (const Condition& condition : transition.conditions) {
      if (condition.kind == Condition::Kind::Trigger) ResetTrigger(condition.parameter);
    }
    return Play(transition.to);
  }
}

bool Animator::Holds(const Condition& condition) const {
  if (condition.kind == Condition::Kind::ClipEnded) return seconds_ >= clip_->length;
  return GetBool(condition.parameter) != (condition.kind == Condition::Kind::IsClear);
}

// An event may change the state or deactivate the object; the rest of the old clip then stays unplayed.
void Animator::FireEvents() {
  // Play changes entries_, which ends the loop when an event switches the state.
  for (const uint32_t entry = entries_; entry == entries_;) {
    const float played = seconds_ - loopStart_;
    if (nextEvent_ < clip_->events.size()) {
      // Stops at the first event still to come, so events must be sorted by time.
      if (clip_->events[nextEvent_].time > played) return;
      // The index advances before the call, because Play may reset it to 0 during the call.
      clip_->events[nextEvent_++].call(object());
    } else {
      if (!clip_->loop || played < clip_->length) return;
      // Stepping one length at a time fires the events of every pass, even when one update spans
      // several.
      loopStart_ += clip_->length;
      nextEvent_ = 0;
    }
  }
}

}  // namespace sb
