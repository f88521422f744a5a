// Step-wise routines. `Component::Run` runs one's first step at once; it ends when its object is
// deactivated or destroyed, also by its own hand. Take parameters by value, and write a routine as a
// function or method, not a capturing lambda: the captures would be gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sb {

struct Task;

// A routine can `co_await` a `Wait` or another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct BackToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A plain value, so any number of routines can share one; each waits from the moment it began.
struct Wait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame };
  Kind kind;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}
  bool operator==(const Wait&) const = default;
};

constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr Wait NextFrame() { return {Wait::Kind::NextFrame}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  void Stop();

 private:
  std::weak_ptr<Task> task_;
};

enum class Ease { Linear, In, Out, InOut, Overshoot };
float Eased(Ease ease, float t);

struct TweenTiming {
  float seconds = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool realTime = false;
};

// Calls `apply` every frame with the eased progress from 0 to 1. What follows a `co_await` of it is its
// completion.
Routine Tween(TweenTiming timing, std::function<void(float)> apply);

}  // namespace sb
