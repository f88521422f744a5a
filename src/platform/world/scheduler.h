// Resumes the routines whose waits are over. Only the world and its components use this.
#pragma once

#include "platform/world/object.h"

namespace sb {

struct Task {
  Routine routine;
  Ref<Component> owner;
  uint32_t life;
  bool ended = false;

  std::coroutine_handle<> resumeAt = {};
  Wait::Kind waitKind = Wait::Kind::NextFrame;
  double wakeAt = 0;
  uint64_t waitingSince = 0;

  bool alive() const { return !ended && owner && owner->object().life() == life; }
};

class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);
  void ResumeDue(bool endOfFrame);

 private:
  static void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace sb
