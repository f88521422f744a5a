#pragma once

#include <string_view>
#include <vector>

#include "platform/world/event.h"
#include "platform/world/ref.h"
#include "platform/world/routine.h"
#include "platform/world/time.h"

namespace sb {

class Object;

// One behaviour of an object. The world calls the `On...` steps; override only those you need, since a
// step left alone costs nothing.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool live() const { return live_; }

  // Does nothing on an inactive object.
  RoutineHandle Run(Routine routine);
  RoutineHandle After(Wait wait, std::function<void()> call);
  void StopRoutines();

 protected:
  // Follows an event until this component is next disabled; for use in `OnEnable`.
  template <class Function, class... Args>
  void WhileEnabled(Event<Args...>& event, Function function) {
    subscriptions_.push_back(event.Subscribe(std::move(function)));
  }

  // When the object first becomes active, even if this component is disabled. Everything built together
  // with it is wired by then and can be found by tag.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update or contact while enabled; a taker has written its fields by then.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts reach disabled components too. A trigger overlap begins, stays at that and each later physics
  // step, then ends; two solid colliders collide at every step in which they touch.
  virtual void OnContactBegin(Object& /*other*/) {}
  virtual void OnContactStay(Object& /*other*/) {}
  virtual void OnContactEnd(Object& /*other*/) {}
  virtual void OnCollision(Object& /*other*/) {}

  virtual void OnMessage(std::string_view /*name*/, std::string_view /*text*/) {}
  virtual void OnBackground(bool /*inBackground*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class World;
  friend class Physics;

  enum Phase { kStep, kUpdate, kAnimate, kLateUpdate, kPhases };

  // Reaching one of these defaults tells the world to leave the component out of that phase from then on.
  virtual void OnStep() { Skip(kStep); }
  virtual void OnUpdate() { Skip(kUpdate); }
  virtual void OnAnimate() { Skip(kAnimate); }
  virtual void OnLateUpdate() { Skip(kLateUpdate); }

  void Skip(Phase phase);
  void Refresh();
  void StartIfDue();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  uint8_t skipped_ = 0;
  int places_[kPhases] = {-1, -1, -1, -1};
  std::vector<Subscription> subscriptions_;
};

// A component whose live instances can be listed without searching, in no particular order.
// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
template <class T>
class Listed : public Component {
 public:
  static const std::vector<T*>& All() { return all_; }

 protected:
  void OnEnable() override {
    index_ = all_.size();
    all_.push_back(static_cast<T*>(this));
  }
  void OnDisable() override {
    static_cast<Listed*>(all_.back())->index_ = index_;
    all_[index_] = all_.back();
    all_.pop_back();
  }

 private:
  static inline std::vector<T*> all_;
  size_t index_ = 0;
};

}  // namespace sb
