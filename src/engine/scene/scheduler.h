#pragma once

// The scheduler keeps everything that waits: routines, async tasks, delayed calls by operation
// name and timers. World calls its phases in the order of a tick; nothing here runs on its own.
//
// Routines live in slots kept in start order, each holding its present wait; a phase walks the
// slots that were there when it began, so a routine that waits again, or one started meanwhile,
// is not resumed twice in one tick. Tasks resume in the order they began waiting. Nothing in a
// phase allocates: the waits live in the suspended coroutines, and the lists only grow.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

class Scheduler;

namespace detail {
class TaskFrame;
}

/// A pending timer made with `Scheduler::After` or `Scheduler::Every`.
class TimerHandle {
 public:
  TimerHandle() = default;
  /// Does nothing once the timer has fired (for a one-shot) or was cancelled.
  void Cancel();
  bool pending() const;
  explicit operator bool() const { return id_ != 0; }

 private:
  friend class Scheduler;
  explicit TimerHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // --- routines -------------------------------------------------------------------------------
  /// Runs the routine's first step before it returns. On an inactive object it only logs.
  RoutineHandle Start(Component& owner, Routine routine);
  /// From inside the routine's own step, it runs on to its next wait and ends there.
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  /// The object was deactivated: every routine owned by one of its components ends.
  void StopAllOnObject(SceneObject& object);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t routineCount() const;
  /// Expired game- and real-time waits first, then frame and condition waits, in start order.
  void RunRoutines();
  /// Routines and tasks that wait for the end of the frame.
  void RunEndOfFrame();
  /// After each physics step: routines and tasks that wait for one.
  void RunPhysicsStepWaits();

  // --- tasks ----------------------------------------------------------------------------------
  /// Resumes the tasks whose waits are over, in the order they began waiting.
  void RunTasks();
  /// `wait` and `outcome` live in the suspended task's awaiter until it is resumed.
  void ScheduleTask(std::coroutine_handle<> task, const Wait& wait, detail::WaitOutcome& outcome);
  /// Tasks whose frames exist (running, waiting, or finished and still held).
  std::size_t taskCount() const;

  // --- delayed calls and timers (game time; they outlive deactivation, not destruction) -------
  /// Calls `operation` on the component itself (its type's or a base's) after `seconds`, then
  /// every `period` seconds if `period` is 0 or more.
  void Invoke(Component& owner, std::string_view operation, double seconds, double period);
  /// Cancels the owner's delayed calls of that operation; empty: all of its delayed calls.
  void CancelInvoke(Component& owner, std::string_view operation);
  /// Empty: any delayed call of the owner.
  bool IsInvoking(const Component& owner, std::string_view operation) const;
  /// Calls `call` after `seconds` of game time, unless cancelled or `owner` is destroyed first.
  TimerHandle After(Component& owner, double seconds, std::function<void()> call);
  /// Calls `call` after `first` seconds and then every `period` seconds.
  TimerHandle Every(Component& owner, double first, double period, std::function<void()> call);
  void Cancel(TimerHandle timer);
  bool IsPending(TimerHandle timer) const;
  /// Delayed calls and timers that are due, in the order they were made.
  void RunDelayedCalls();

  /// At quit: every routine, task, delayed call and timer is dropped without running.
  void DropAll();

  // --- used by the awaiters and tasks ---------------------------------------------------------
  void SuspendRoutine(Routine::promise_type& promise, std::coroutine_handle<> current,
                      const Wait& wait, detail::WaitOutcome& outcome);
  void AdoptTask(detail::TaskFrame& task);
  void ForgetTask(detail::TaskFrame& task);

  /// The lists, opaque outside scheduler.cpp.
  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
