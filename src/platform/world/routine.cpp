/*
 * Runs routines as tasks: starting one resumes it up to its first wait, which notes in the task
 * where and when to go on, and two passes a frame resume those that are due. Stopping only marks a
 * task. It leaves the list after the end-of-frame pass, so a routine can stop itself while it
 * runs.
 */
#include "platform/world/scheduler.h"

namespace sb {
namespace {

// Frame times are floats, so their sum can fall a hair short of a wait they exactly fill.
constexpr double kSlack = 1e-6;

bool IsDue(const Task& task, bool endOfFrame) {
  if (task.waitKind == Wait::Kind::EndOfFrame) return endOfFrame;
  // A timed wait never ends in the frame it began, which is how `NextFrame`, with its zero
  // seconds, lasts until the next one.
  if (endOfFrame || task.waitingSince == Time::frame) return false;
  return (task.waitKind == Wait::Kind::RealTime ? Time::realNow : Time::now) + kSlack >= task.wakeAt;
}

}  // namespace

void Wait::await_suspend(Routine::Handle waiting) const {
  Task& task = *waiting.promise().task;
  // A nested routine passes its own handle, so the task goes on in the innermost one.
  task.resumeAt = waiting;
  task.waitKind = kind;
  task.wakeAt = (kind == Kind::RealTime ? Time::realNow : Time::now) + seconds;
  task.waitingSince = Time::frame;
}

bool RoutineHandle::running() const {
  const auto task = task_.lock();
  return task && task->alive();
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto task = std::make_shared<Task>(Task{std::move(routine), owner, owner.object().life()});
  // The first step may reach a wait, which writes through this pointer, so it is set before
  // `Resume`.
  task->routine.handle_.promise().task = task.get();
  task->resumeAt = task->routine.handle_;
  tasks_.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) task->ended |= task->owner.get() == &owner;
}

void Scheduler::ResumeDue(bool endOfFrame) {
  // Routines started during the pass have already had their first step; the fixed count leaves
  // them for a later pass.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (IsDue(task, endOfFrame) && task.alive()) Resume(task);
  }
  if (endOfFrame) std::erase_if(tasks_, [](const auto& task) { return !task->alive(); });
}

void Scheduler::Resume(Task& task) {
  task.resumeAt.resume();
  task.ended |= task.routine.handle_.done();
}

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Passes 1 on the way: at 0.6 it gives 1 + 0.16 * 0.62, about 1.1.
    case Ease::Overshoot: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
  }
  return t;
}

Routine Tween(TweenTiming timing, std::function<void(float)> apply) {
  const double& clock = timing.realTime ? Time::realNow : Time::now;
  const double start = clock + timing.delay;
  while (clock + kSlack < start + timing.seconds) {
    if (clock >= start) apply(Eased(timing.ease, static_cast<float>((clock - start) / timing.seconds)));
    co_await NextFrame();
  }
  // Lands on 1 whatever the frame times were; with no length and no delay this is the one call,
  // made at once.
  apply(1);
}

}  // namespace sb
