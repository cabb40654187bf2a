/*
 * Connects coroutines to the scheduler. The factory functions only fill in a Wait; awaiting it
 * either continues at once or hands the scheduler the wait and a place to write its outcome.
 * Awaiting a nested Routine bypasses the scheduler: control jumps into the child and, at its end,
 * back to the parent.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine hands control straight back to the one that awaits it, in the same step.
  if (std::coroutine_handle<> parent = h.promise().parent) return parent;
  // A top-level routine has no parent, so control returns to whoever resumed it.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
  promise_type& child = handle_.promise();
  const promise_type& parent = awaiting.promise();
  child.parent = awaiting;
  child.entry = parent.entry;
  // A member coroutine already knows its own component; any other child takes the parent's.
  if (!child.owner) child.owner = parent.owner;
  return handle_;
}

void Routine::await_resume() {
  // The child's exception surfaces here, inside the parent. An empty Routine counts as done and
  // arrives without suspending, hence the handle check.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool WaitAwaiter::await_ready() {
  // Tested before the condition, which is then not called; await_resume throws instead.
  if (wait_.token.cancelled()) return true;
  return wait_.kind == Wait::Kind::Condition && wait_.condition();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
  World::Get().scheduler().SuspendRoutine(routine.promise(), routine, wait_, outcome_);
}

void WaitAwaiter::SuspendTask(std::coroutine_handle<> task) {
  World::Get().scheduler().ScheduleTask(task, wait_, outcome_);
}

void WaitAwaiter::await_resume() {
  if (outcome_.error) std::rethrow_exception(outcome_.error);
  // The token is asked again because a wait that did not suspend has no outcome from the
  // scheduler.
  if (outcome_.canceled || wait_.token.cancelled()) throw OperationCanceled();
}

WaitAwaiter NextFrame(CancellationToken token) { return Frames(1, std::move(token)); }

WaitAwaiter Frames(int count, CancellationToken token) {
  Wait wait;
  wait.kind = Wait::Kind::Frames;
  wait.frames = count < 1 ? 1 : count;
  wait.token = std::move(token);
  return WaitAwaiter(std::move(wait));
}

WaitAwaiter Seconds(double gameSeconds, CancellationToken token) {
  Wait wait;
  wait.kind = Wait::Kind::GameSeconds;
  wait.seconds = gameSeconds > 0 ? gameSeconds : 0;  // NaN too
  wait.token = std::move(token);
  return WaitAwaiter(std::move(wait));
}

WaitAwaiter RealSeconds(double realSeconds, CancellationToken token) {
  Wait wait;
  wait.kind = Wait::Kind::RealSeconds;
  wait.seconds = realSeconds > 0 ? realSeconds : 0;
  wait.token = std::move(token);
  return WaitAwaiter(std::move(wait));
}

WaitAwaiter Until(std::function<bool()> condition, CancellationToken token) {
  Wait wait;
  wait.kind = Wait::Kind::Condition;
  wait.condition = std::move(condition);
  wait.token = std::move(token);
  return WaitAwaiter(std::move(wait));
}

WaitAwaiter While(std::function<bool()> condition, CancellationToken token) {
  // Built on Until, so a condition that is false at the start costs no tick.
  return Until([holds = std::move(condition)] { return !holds(); }, std::move(token));
}

WaitAwaiter EndOfFrame(CancellationToken token) {
  Wait wait;
  wait.kind = Wait::Kind::EndOfFrame;
  wait.token = std::move(token);
  return WaitAwaiter(std::move(wait));
}

WaitAwaiter NextPhysicsStep(CancellationToken token) {
  Wait wait;
  wait.kind = Wait::Kind::PhysicsStep;
  wait.token = std::move(token);
  return WaitAwaiter(std::move(wait));
}

}  // namespace engine
