#pragma once

// A `Routine` is a coroutine that belongs to a component: it is started with
// `Component::StartRoutine`, whose call runs its first step, and it ends when its object is
// deactivated (not when the component is disabled) or when it is stopped. It waits with
//
//   co_await NextFrame();          // the next tick's routine phase
//   co_await Frames(3);
//   co_await Seconds(1.5f);        // game time: stands still at time scale 0
//   co_await RealSeconds(0.25f);   // ticks / 60, at any time scale
//   co_await Until([&] { return ready; });   // free when already true
//   co_await EndOfFrame();
//   co_await NextPhysicsStep();
//   co_await OtherRoutine();       // runs it inline; costs no tick if it ends at once
//
// Routines resume in the routine phase of a tick: expired timed waits first, then next-frame and
// condition waits, each group in start order. The same awaitables serve inside a `Task`, which
// resumes in the tasks phase instead. Every wait may be given a `CancellationToken`; once it is
// cancelled the wait ends by throwing `OperationCanceled`.
//
// Coroutines take their parameters by value, and a capturing lambda is never itself a coroutine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/cancellation.h"

namespace engine {

class Component;

namespace detail {
struct RoutineEntry;

// How a wait ended, written by the scheduler before it resumes the waiting coroutine.
struct WaitOutcome {
  std::exception_ptr error;  // the condition threw
  bool canceled = false;
};
}  // namespace detail

/// What a suspended routine or task is waiting for.
struct Wait {
  enum class Kind { None, Frames, GameSeconds, RealSeconds, Condition, EndOfFrame, PhysicsStep };
  Kind kind = Kind::None;
  int frames = 0;
  double seconds = 0;  ///< A duration, in game or real seconds.
  std::function<bool()> condition;
  CancellationToken token;
};

class Routine {
 public:
  struct promise_type {
    Component* owner = nullptr;
    detail::RoutineEntry* entry = nullptr;  // the top-level routine this frame runs under
    std::coroutine_handle<> parent;         // the routine that awaits this one
    std::exception_ptr error;

    promise_type() = default;
    // A member coroutine of a component knows its owner.
    template <typename C, typename... A>
      requires std::is_base_of_v<Component, std::remove_cvref_t<C>>
    promise_type(C& self, A&&...) : owner(&self) {}

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another runs it inline, as part of the awaiting routine: stopping
  // that one stops this one too.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting);
  void await_resume();

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// An awaitable wait. Works inside routines and tasks; the scheduler resumes the awaiting
/// coroutine when the wait is over.
class WaitAwaiter {
 public:
  explicit WaitAwaiter(Wait wait) : wait_(std::move(wait)) {}
  bool await_ready();
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
  template <typename P>
  void await_suspend(std::coroutine_handle<P> task) {
    SuspendTask(task);
  }
  void await_resume();

 private:
  void SuspendTask(std::coroutine_handle<> task);
  Wait wait_;
  detail::WaitOutcome outcome_;
};

WaitAwaiter NextFrame(CancellationToken token = {});
/// `count` ticks; 1 or less is the next tick.
WaitAwaiter Frames(int count, CancellationToken token = {});
/// Game seconds; 0 or less (or NaN) still ends in the next tick.
WaitAwaiter Seconds(double gameSeconds, CancellationToken token = {});
/// Ticks / 60, whatever the time scale.
WaitAwaiter RealSeconds(double realSeconds, CancellationToken token = {});
/// Checked once per tick; free when already true.
WaitAwaiter Until(std::function<bool()> condition, CancellationToken token = {});
WaitAwaiter While(std::function<bool()> condition, CancellationToken token = {});
WaitAwaiter EndOfFrame(CancellationToken token = {});
WaitAwaiter NextPhysicsStep(CancellationToken token = {});

}  // namespace engine
