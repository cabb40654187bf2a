#pragma once

// The scheduler keeps everything that waits: routines, async tasks and delayed calls. World
// calls its phases in the order of a tick; nothing here runs on its own.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // --- routines -------------------------------------------------------------------------------
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  /// The object was deactivated: every routine owned by one of its components ends.
  void StopAllOnObject(SceneObject& object);
  /// Expired game- and real-time waits first, then frame and condition waits, in start order.
  void RunRoutines();
  void RunEndOfFrame();
  void RunPhysicsStepWaits();

  // --- tasks ----------------------------------------------------------------------------------
  /// Resumes the tasks whose waits are over, in the order they began waiting.
  void RunTasks();
  void ScheduleTask(std::coroutine_handle<> task, Wait wait, const void* cancelToken);

  // --- delayed calls --------------------------------------------------------------------------
  void Invoke(Component& owner, std::string_view operation, double seconds, double period);
  void CancelInvoke(Component& owner, std::string_view operation);  ///< Empty: all of them.
  bool IsInvoking(const Component& owner, std::string_view operation) const;
  void RunDelayedCalls();

  /// At quit: every routine, task and delayed call is dropped without running.
  void DropAll();

  /// Used by the awaiters: the routine now running, and scheduling its wait.
  void SuspendRoutine(Routine::promise_type& promise, std::coroutine_handle<> current, Wait wait);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
