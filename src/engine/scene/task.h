#pragma once

// `Task<T>` is an async task: a coroutine that runs at once up to its first wait, inside the call
// that made it, and then resumes in the tasks phase of the tick. It waits with the same
// awaitables as a routine (`Seconds` counts game time), and for other tasks:
//
//   Task<int> Radar::Sweep() { co_await Seconds(2); co_return contacts; }
//   Task<> Radar::Report() {
//     int found = co_await Sweep();   // Sweep's error is thrown here
//     auto timed = co_await WithTimeout(Sweep(), 5.0);   // real seconds
//     if (!timed) co_return;
//   }
//
// A task outlives deactivation of its object; a member task keeps its component's memory until
// it ends, though the component may be destroyed meanwhile (give its waits
// `CancelOnDestroy(*this)` to stop with it). A task nobody keeps goes on by itself; one that fails
// with nobody awaiting it logs the error. At quit every task is dropped without running further.
//
// `TaskCompletionSource<T>` is a task that code completes by hand; the first result wins.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/scene/cancellation.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Scheduler;
template <typename T = void>
class Task;

namespace detail {

// What every task's promise has, whatever its result.
class TaskFrame {
 public:
  TaskFrame();
  explicit TaskFrame(Component& owner);
  TaskFrame(const TaskFrame&) = delete;
  TaskFrame& operator=(const TaskFrame&) = delete;
  ~TaskFrame();

  /// Logs a failure that nobody will see otherwise; cancellation is not a failure.
  void ReportFailure() const;

  std::coroutine_handle<> self;
  std::coroutine_handle<> continuation;  // the task that awaits this one
  std::exception_ptr error;
  bool detached = false;  // no Task refers to the frame any more
  bool observed = false;  // an awaiter took the result or the error
  // The Task that holds the frame, cleared when the scheduler drops the frame at quit.
  std::coroutine_handle<>* holder = nullptr;

  // The scheduler's list of live frames, for dropping them at quit.
  Scheduler* scheduler = nullptr;
  TaskFrame* previous = nullptr;
  TaskFrame* next = nullptr;

 private:
  void Register();
  Component* owner_ = nullptr;
  LifeRef ownerLife_;
};

struct TaskFinalAwaiter {
  bool await_ready() noexcept { return false; }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
    TaskFrame& frame = handle.promise();
    if (frame.continuation) return std::exchange(frame.continuation, {});
    if (frame.detached) {
      if (frame.error) frame.ReportFailure();
      handle.destroy();
    }
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

template <typename T>
struct TaskResult {
  template <typename U>
  void return_value(U&& value) {
    result.emplace(std::forward<U>(value));
  }
  /// The value returned; a task that finished without an error always has one.
  T& Stored() {
    if (!result) throw std::logic_error("the task finished without a result");
    return *result;
  }
  std::optional<T> result;
};
template <>
struct TaskResult<void> {
  void return_void() {}
};

[[noreturn]] void ThrowEmptyTask();

}  // namespace detail

template <typename T>
class Task {
 public:
  struct promise_type : detail::TaskFrame, detail::TaskResult<T> {
    promise_type() = default;
    // A member task of a component keeps the component's memory until it ends.
    template <typename C, typename... A>
      requires std::is_base_of_v<Component, std::remove_cvref_t<C>>
    explicit promise_type(C& self, A&&...) : TaskFrame(static_cast<Component&>(self)) {}

    Task get_return_object() {
      self = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(self);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    detail::TaskFinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) { Hold(); }
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Let();
      frame_ = std::exchange(other.frame_, {});
      Hold();
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Let(); }

  /// False for a task that was moved from, or dropped at quit.
  bool valid() const { return static_cast<bool>(frame_); }
  bool done() const { return frame_ && frame_.done(); }
  bool failed() const { return done() && Frame().error != nullptr; }
  /// The result of a finished task; throws its error, or when it has not finished.
  decltype(auto) result() const {
    Check();
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(Typed().Stored());
  }

  template <bool Consume>
  class Awaiter {
   public:
    explicit Awaiter(Task& task) : task_(task) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() {
      // The awaiting task is being dropped before this one ended.
      if (waiting_ && task_.frame_ && !task_.frame_.done()) task_.Frame().continuation = {};
    }
    bool await_ready() const {
      if (!task_.frame_) detail::ThrowEmptyTask();
      return task_.frame_.done();
    }
    // Only a task can await a task: a routine is resumed by the scheduler alone.
    template <typename P>
      requires std::is_base_of_v<detail::TaskFrame, P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
      if (task_.Frame().continuation) throw std::logic_error("a task is awaited by two at once");
      waiting_ = true;
      task_.Frame().continuation = awaiting;
    }
    decltype(auto) await_resume() {
      waiting_ = false;
      if (!task_.frame_) detail::ThrowEmptyTask();
      task_.Check();
      if constexpr (std::is_void_v<T>) {
        return;
      } else if constexpr (Consume) {
        return T(std::move(task_.Typed().Stored()));
      } else {
        return static_cast<const T&>(task_.Typed().Stored());
      }
    }

   private:
    Task& task_;
    bool waiting_ = false;
  };

  Awaiter<false> operator co_await() & { return Awaiter<false>(*this); }
  Awaiter<true> operator co_await() && { return Awaiter<true>(*this); }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Task(std::coroutine_handle<> frame) : frame_(frame) { Hold(); }

  promise_type& Typed() const { return Handle::from_address(frame_.address()).promise(); }
  detail::TaskFrame& Frame() const { return Typed(); }
  void Check() const {
    if (!frame_) detail::ThrowEmptyTask();
    if (!frame_.done()) throw std::logic_error("the task has not finished");
    detail::TaskFrame& frame = Frame();
    frame.observed = true;
    if (frame.error) std::rethrow_exception(frame.error);
  }
  void Hold() {
    if (frame_) Frame().holder = &frame_;
  }
  // A frame that ended is freed with its last Task; one still running goes on by itself.
  void Let() {
    if (!frame_) return;
    detail::TaskFrame& frame = Frame();
    frame.holder = nullptr;
    if (frame_.done()) {
      if (frame.error && !frame.observed) frame.ReportFailure();
      frame_.destroy();
    } else {
      frame.detached = true;
    }
    frame_ = {};
  }

  // Cleared by the scheduler when it drops the frame at quit.
  std::coroutine_handle<> frame_;
};

/// What `WithTimeout` gives: whether the task finished in time, and its result if it did.
template <typename T>
struct Timed {
  bool finished = false;
  std::optional<T> value;
  explicit operator bool() const { return finished; }
};
template <>
struct Timed<void> {
  bool finished = false;
  explicit operator bool() const { return finished; }
};

namespace detail {
/// The tick at which `realSeconds` from now have passed; saturates instead of overflowing.
std::int64_t RealDeadline(double realSeconds);
std::int64_t CurrentTick();
}  // namespace detail

/// Awaits `task` for at most `realSeconds` (ticks / 60). If it fails in time, its error is thrown
/// here; if it does not finish in time, it goes on by itself.
template <typename T>
Task<Timed<T>> WithTimeout(Task<T> task, double realSeconds) {
  const std::int64_t deadline = detail::RealDeadline(realSeconds);
  if (!task.done()) {
    co_await Until([&task, deadline] { return task.done() || detail::CurrentTick() >= deadline; });
  }
  Timed<T> timed;
  if (!task.done()) co_return timed;
  timed.finished = true;
  if constexpr (std::is_void_v<T>) {
    co_await std::move(task);
  } else {
    timed.value.emplace(co_await std::move(task));
  }
  co_return timed;
}

/// A task completed by hand. Every task made by `task()` ends with the first result given.
template <typename T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<State>()) {}

  /// False, and nothing changes, if a result, error or cancellation came first.
  template <typename U = T>
    requires(!std::is_void_v<T>)
  bool SetResult(U&& value) {
    if (state_->set) return false;
    state_->value.emplace(std::forward<U>(value));
    state_->set = true;
    return true;
  }
  bool SetResult()
    requires std::is_void_v<T>
  {
    if (state_->set) return false;
    state_->set = true;
    return true;
  }
  bool SetException(const std::exception_ptr& error) {
    if (state_->set) return false;
    state_->error = error;
    state_->set = true;
    return true;
  }
  bool SetCanceled() { return SetException(std::make_exception_ptr(OperationCanceled())); }
  bool done() const { return state_->set; }

  /// A task that ends when the source is completed, noticed in the tasks phase.
  Task<T> task() const { return Await(state_); }

 private:
  struct Empty {};
  struct State {
    bool set = false;
    std::conditional_t<std::is_void_v<T>, Empty, std::optional<T>> value;
    std::exception_ptr error;
  };

  static Task<T> Await(std::shared_ptr<State> state) {
    const State* watched = state.get();
    if (!state->set) co_await Until([watched] { return watched->set; });
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) {
      const std::optional<T>& value = state->value;
      if (!value) throw std::logic_error("the operation finished without a value");
      co_return *value;
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
