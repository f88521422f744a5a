// Animation as game state: it runs the same whether anything is drawn or not.
#pragma once

#include "platform/visual/motion.h"
#include "platform/world/object.h"

namespace sb {

struct ClipEvent {
  float time;  // seconds into the clip
  std::function<void(Object&)> call;
};

// An event that calls a method of the component on the animator's object, or on an ancestor.
template <class T>
ClipEvent At(float time, void (T::*method)()) {
  return {time, [method](Object& object) {
            T* target = object.GetInParents<T>();
            if (!target) Fail(object.name + " has a clip event for a component it lacks", &typeid(T));
            (target->*method)();
          }};
}

// One state of an animator and what plays in it.
struct Clip {
  Symbol state;
  Motion motion = Motion::Still;
  float length = 1;
  bool loop = false;
  // In order of time.
  std::vector<ClipEvent> events = {};
  // Called every frame with the seconds played, and with `length` when the state is left early; it moves or
  // switches whatever the clip drives.
  std::function<void(Object&, float seconds)> track = {};
};

struct Condition {
  enum class Kind { IsSet, IsClear, Trigger, ClipEnded };
  Kind kind;
  Symbol parameter = {};
};
constexpr Condition When(Symbol flag) { return {Condition::Kind::IsSet, flag}; }
constexpr Condition Unless(Symbol flag) { return {Condition::Kind::IsClear, flag}; }
constexpr Condition OnTrigger(Symbol trigger) { return {Condition::Kind::Trigger, trigger}; }
constexpr Condition AtEnd() { return {Condition::Kind::ClipEnded}; }

// As a transition's `from`: every state but its `to`.
inline constexpr Symbol kAnyState{};

struct Transition {
  Symbol from;
  Symbol to;
  // All must hold. A trigger waits until a transition uses it up.
  std::vector<Condition> conditions;
};

// The first clip is the starting state; the first transition that fits is taken, one a frame.
struct AnimatorGraph {
  std::vector<Clip> clips;
  std::vector<Transition> transitions = {};
};

// Deactivation resets the parameters and the state.
class Animator final : public Component {
 public:
  // The graph is shared by every object of a kind and must outlive them: keep it in a static.
  explicit Animator(const AnimatorGraph& graph) : graph_(graph), clip_(&graph.clips.front()) {}
  explicit Animator(AnimatorGraph&&) = delete;

  float speed = 1;
  bool realTime = false;

  void SetBool(Symbol flag, bool value);
  bool GetBool(Symbol flag) const { return std::find(set_.begin(), set_.end(), flag) != set_.end(); }
  void SetTrigger(Symbol trigger) { SetBool(trigger, true); }
  void ResetTrigger(Symbol trigger) { SetBool(trigger, false); }
  // Jumps to the start of a state.
  void Play(Symbol state);

  const AnimatorGraph& graph() const { return graph_; }
  const Clip& clip() const { return *clip_; }
  float seconds() const { return seconds_; }
  // 1 is one length of the clip; it keeps growing past that.
  float normalizedTime() const { return seconds_ / clip_->length; }

 private:
  void OnAnimate() override;
  void OnDisable() override;

  void TakeTransition();
  bool Holds(const Condition& condition) const;
  void FireEvents();

  const AnimatorGraph& graph_;
  const Clip* clip_;
  float seconds_ = 0;
  float loopStart_ = 0;
  uint32_t nextEvent_ = 0;
  uint32_t entries_ = 0;
  bool unsettled_ = true;
  std::vector<Symbol> set_;
};

}  // namespace sb
