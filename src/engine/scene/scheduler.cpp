#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/scene/task.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max() / 2;
constexpr double kTicksPerSecond = 60.0;
// Game time is a sum of tick lengths, and durations often come as floats (0.1f is a little over
// 0.1): a wait of exactly six ticks must not need a seventh. A microsecond is far below a tick.
constexpr double kGameTimeSlack = 1e-6;

std::int64_t Ticks() { return World::Get().clock().ticks; }
double GameTime() { return World::Get().clock().gameTime; }

// Real seconds to whole ticks, at least one, saturating far below overflow (a wait of 1e16 s).
std::int64_t RealTicks(double seconds) {
  if (!(seconds > 0)) return 1;
  const double ticks = std::ceil(seconds * kTicksPerSecond - 1e-6);
  if (ticks >= static_cast<double>(kNever)) return kNever;
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(ticks));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  return b >= kNever - a ? kNever : a + b;
}

std::string OwnerName(const Component* owner, const detail::LifeRef& life) {
  return life.alive() ? owner->DebugName() : std::string("a destroyed component");
}

// Logs what a routine or task ended with; cancellation is an ordinary end.
void ReportError(const std::string& who, const char* what, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
  } catch (const std::exception& e) {
    log::Error("{}: {} threw: {}", who, what, e.what());
  } catch (...) {
    log::Error("{}: {} threw something that is not an exception", who, what);
  }
}

std::uint64_t nextTimerId = 1;  // unique for the whole run, so a stale handle matches nothing

}  // namespace

// One pending wait, as the scheduler sees it. The wait itself (its condition and token) stays in
// the awaiter inside the suspended coroutine.
struct PendingWait {
  Wait::Kind kind = Wait::Kind::None;
  const Wait* wait = nullptr;
  detail::WaitOutcome* outcome = nullptr;
  std::int64_t wakeTick = 0;  // the first tick in which it may end
  double wakeTime = 0;        // game seconds, for game-time waits
  std::uint64_t phase = 0;    // the phase in which it began: it ends in a later one

  void Set(const Wait& w, detail::WaitOutcome& o, std::uint64_t now) {
    kind = w.kind;
    wait = &w;
    outcome = &o;
    phase = now;
    const std::int64_t tick = Ticks();
    wakeTick = tick + 1;
    switch (w.kind) {
      case Wait::Kind::Frames:
        wakeTick = SaturatingAdd(tick, w.frames);
        break;
      case Wait::Kind::GameSeconds:
        wakeTime = GameTime() + w.seconds;
        break;
      case Wait::Kind::RealSeconds:
        wakeTick = SaturatingAdd(tick, RealTicks(w.seconds));
        break;
      default:
        break;
    }
  }

  bool Cancelled() const { return wait->token.cancellable() && wait->token.cancelled(); }

  // Whether the wait is over in this phase; a condition that throws ends it with the error.
  bool Over(std::int64_t tick, double gameTime) const {
    if (Cancelled()) {
      outcome->canceled = true;
      return true;
    }
    switch (kind) {
      case Wait::Kind::Frames:
      case Wait::Kind::RealSeconds:
        return tick >= wakeTick;
      case Wait::Kind::GameSeconds:
        return tick >= wakeTick && gameTime + kGameTimeSlack >= wakeTime;
      case Wait::Kind::Condition:
        if (tick < wakeTick) return false;
        try {
          return wait->condition();
        } catch (...) {
          outcome->error = std::current_exception();
          return true;
        }
      case Wait::Kind::EndOfFrame:
      case Wait::Kind::PhysicsStep:
      case Wait::Kind::None:
        return true;
    }
    return false;
  }

  static bool Timed(Wait::Kind kind) {
    return kind == Wait::Kind::GameSeconds || kind == Wait::Kind::RealSeconds;
  }
};

namespace detail {

struct RoutineEntry {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  LifeRef ownerLife;
  const SceneObject* object = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost routine, where the wait is
  PendingWait pending;
  std::size_t slot = 0;
  bool running = false;
  bool stopped = false;
};

}  // namespace detail

using detail::RoutineEntry;

namespace {

struct TaskWait {
  std::coroutine_handle<> task;
  PendingWait pending;
};

struct DelayedCall {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  detail::LifeRef ownerLife;
  std::string operation;       // a delayed call by name ...
  std::function<void()> call;  // ... or a timer
  double wakeTime = 0;
  double period = -1;         // below 0: once
  std::int64_t lastTick = 0;  // it runs at most once per tick, and never in the tick it began
  bool live = true;
};

}  // namespace

struct Scheduler::State {
  // Routines in start order; a stopped one leaves a hole until the slots are compacted.
  std::vector<RoutineEntry*> routines;
  std::unordered_map<std::uint64_t, std::unique_ptr<RoutineEntry>> routinesById;
  std::size_t routineHoles = 0;
  std::uint64_t nextRoutineId = 1;

  std::vector<TaskWait> tasks;  // in the order they began waiting
  std::size_t taskHoles = 0;
  // Live task frames in the order they began, so that quitting drops them in that order.
  detail::TaskFrame* frames = nullptr;
  detail::TaskFrame* lastFrame = nullptr;
  std::size_t frameCount = 0;

  std::vector<std::unique_ptr<DelayedCall>> calls;
  std::size_t callHoles = 0;

  // Counts the phases run; a wait ends only in a phase that began after it.
  std::uint64_t phase = 0;
  // Walking a list: removals leave holes, and compaction waits until the walk is over.
  int walking = 0;
  // Waits of the kinds that have phases of their own, so that a tick without any skips them.
  std::size_t endOfFrameWaits = 0;
  std::size_t physicsWaits = 0;

  void CountWait(Wait::Kind kind, int delta) {
    if (kind == Wait::Kind::EndOfFrame) endOfFrameWaits += delta;
    if (kind == Wait::Kind::PhysicsStep) physicsWaits += delta;
  }

  void Compact() {
    if (walking > 0) return;
    if (routineHoles > 0) {
      std::erase(routines, nullptr);
      for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->slot = i;
      routineHoles = 0;
    }
    if (taskHoles > 0) {
      std::erase_if(tasks, [](const TaskWait& w) { return !w.task; });
      taskHoles = 0;
    }
    if (callHoles > 0) {
      std::erase_if(calls, [](const std::unique_ptr<DelayedCall>& c) { return !c->live; });
      callHoles = 0;
    }
  }
};

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}

Scheduler::~Scheduler() { DropAll(); }

// --- routines ------------------------------------------------------------------------------------

namespace {

void Finish(Scheduler::State& s, RoutineEntry& entry);

void Resume(Scheduler::State& s, RoutineEntry& entry) {
  s.CountWait(entry.pending.kind, -1);
  entry.pending.kind = Wait::Kind::None;
  entry.running = true;
  ++s.walking;
  entry.leaf.resume();
  --s.walking;
  entry.running = false;
  if (entry.root.done()) {
    if (entry.root.promise().error)
      ReportError(OwnerName(entry.owner, entry.ownerLife), "a routine", entry.root.promise().error);
    Finish(s, entry);
  } else if (entry.stopped) {
    Finish(s, entry);
  }
  s.Compact();
}

// Takes the routine out of every list first, so that what its frame's destructors do cannot
// reach it again.
void Finish(Scheduler::State& s, RoutineEntry& entry) {
  auto node = s.routinesById.extract(entry.id);
  if (node.empty()) return;
  std::unique_ptr<RoutineEntry> owned = std::move(node.mapped());
  s.routines[entry.slot] = nullptr;
  ++s.routineHoles;
  s.CountWait(entry.pending.kind, -1);
  entry.pending.kind = Wait::Kind::None;
  if (entry.ownerLife.alive()) --ComponentAccess::Routines(*entry.owner);
  ++s.walking;
  entry.root.destroy();
  --s.walking;
}

void StopEntry(Scheduler::State& s, RoutineEntry& entry) {
  if (entry.running) {
    entry.stopped = true;  // ends at its next wait
  } else {
    Finish(s, entry);
  }
}

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.handle() || routine.done()) return {};
  if (!owner.object().active()) {
    log::Warning("{}: a routine cannot start while the object is inactive", owner.DebugName());
    return {};
  }
  State& s = *state_;
  auto owned = std::make_unique<RoutineEntry>();
  RoutineEntry& entry = *owned;
  entry.id = s.nextRoutineId++;
  entry.owner = &owner;
  entry.ownerLife = detail::LifeRef(owner.life());
  entry.object = &owner.object();
  entry.root = routine.Release();
  entry.root.promise().entry = &entry;
  if (!entry.root.promise().owner) entry.root.promise().owner = &owner;
  entry.leaf = entry.root;
  entry.slot = s.routines.size();
  s.routines.push_back(&entry);
  s.routinesById.emplace(entry.id, std::move(owned));
  ++ComponentAccess::Routines(owner);
  const RoutineHandle handle{entry.id};
  Resume(s, entry);
  return handle;
}

void Scheduler::SuspendRoutine(Routine::promise_type& promise, std::coroutine_handle<> current,
                               const Wait& wait, detail::WaitOutcome& outcome) {
  RoutineEntry* entry = promise.entry;
  if (!entry) throw std::logic_error("a routine waited without being started by StartRoutine");
  entry->leaf = current;
  entry->pending.Set(wait, outcome, state_->phase);
  state_->CountWait(wait.kind, +1);
}

void Scheduler::Stop(RoutineHandle handle) {
  auto it = state_->routinesById.find(handle.id);
  if (it == state_->routinesById.end()) return;
  StopEntry(*state_, *it->second);
  state_->Compact();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  auto it = state_->routinesById.find(handle.id);
  return it != state_->routinesById.end() && !it->second->stopped;
}

std::size_t Scheduler::routineCount() const { return state_->routinesById.size(); }

void Scheduler::StopAll(Component& owner) {
  State& s = *state_;
  ++s.walking;
  for (std::size_t i = 0; i < s.routines.size(); ++i)
    if (RoutineEntry* entry = s.routines[i]; entry && entry->owner == &owner) StopEntry(s, *entry);
  --s.walking;
  s.Compact();
}

void Scheduler::StopAllOnObject(SceneObject& object) {
  bool any = false;
  for (Component* component : object.components()) any |= ComponentAccess::Routines(*component) > 0;
  if (!any) return;
  State& s = *state_;
  ++s.walking;
  for (std::size_t i = 0; i < s.routines.size(); ++i)
    if (RoutineEntry* entry = s.routines[i]; entry && entry->object == &object)
      StopEntry(s, *entry);
  --s.walking;
  s.Compact();
}

void Scheduler::RunRoutines() {
  State& s = *state_;
  const std::uint64_t phase = ++s.phase;
  const std::int64_t tick = Ticks();
  const double gameTime = GameTime();
  // Only the slots that exist now; routines started during the phase wait for the next tick.
  const std::size_t count = s.routines.size();
  ++s.walking;
  for (int pass = 0; pass < 2; ++pass) {
    const bool timed = pass == 0;
    for (std::size_t i = 0; i < count; ++i) {
      RoutineEntry* entry = s.routines[i];
      if (!entry || entry->running || entry->pending.phase >= phase) continue;
      const Wait::Kind kind = entry->pending.kind;
      if (kind != Wait::Kind::Frames && kind != Wait::Kind::Condition && !PendingWait::Timed(kind))
        continue;
      if (PendingWait::Timed(kind) != timed) continue;
      if (!entry->ownerLife.alive()) {
        Finish(s, *entry);
        continue;
      }
      // A condition may stop this very routine; it is treated as running meanwhile.
      entry->running = true;
      const bool over = entry->pending.Over(tick, gameTime);
      entry->running = false;
      if (entry->stopped) {
        Finish(s, *entry);
      } else if (over) {
        Resume(s, *entry);
      }
    }
  }
  --s.walking;
  s.Compact();
}

namespace {

void RunKind(Scheduler::State& s, Wait::Kind kind) {
  const std::uint64_t phase = ++s.phase;
  const std::size_t routines = s.routines.size();
  const std::size_t tasks = s.tasks.size();
  ++s.walking;
  for (std::size_t i = 0; i < routines; ++i) {
    RoutineEntry* entry = s.routines[i];
    if (!entry || entry->running || entry->pending.kind != kind || entry->pending.phase >= phase)
      continue;
    if (entry->pending.Cancelled()) entry->pending.outcome->canceled = true;
    Resume(s, *entry);
  }
  for (std::size_t i = 0; i < tasks; ++i) {
    TaskWait& wait = s.tasks[i];
    if (!wait.task || wait.pending.kind != kind || wait.pending.phase >= phase) continue;
    if (wait.pending.Cancelled()) wait.pending.outcome->canceled = true;
    const std::coroutine_handle<> task = std::exchange(wait.task, {});
    ++s.taskHoles;
    s.CountWait(kind, -1);
    task.resume();  // may add waits: `wait` is not used again
  }
  --s.walking;
  s.Compact();
}

}  // namespace

void Scheduler::RunEndOfFrame() {
  if (state_->endOfFrameWaits == 0) {
    ++state_->phase;
    return;
  }
  RunKind(*state_, Wait::Kind::EndOfFrame);
}

void Scheduler::RunPhysicsStepWaits() {
  if (state_->physicsWaits == 0) {
    ++state_->phase;
    return;
  }
  RunKind(*state_, Wait::Kind::PhysicsStep);
}

// --- tasks ---------------------------------------------------------------------------------------

void Scheduler::ScheduleTask(std::coroutine_handle<> task, const Wait& wait,
                             detail::WaitOutcome& outcome) {
  TaskWait& added = state_->tasks.emplace_back();
  added.task = task;
  added.pending.Set(wait, outcome, state_->phase);
  state_->CountWait(wait.kind, +1);
}

void Scheduler::RunTasks() {
  State& s = *state_;
  const std::uint64_t phase = ++s.phase;
  const std::int64_t tick = Ticks();
  const double gameTime = GameTime();
  const std::size_t count = s.tasks.size();
  ++s.walking;
  for (std::size_t i = 0; i < count; ++i) {
    if (!s.tasks[i].task || s.tasks[i].pending.phase >= phase) continue;
    // A copy: a condition may start tasks, and their waits may move the list.
    const PendingWait pending = s.tasks[i].pending;
    if (pending.kind == Wait::Kind::EndOfFrame || pending.kind == Wait::Kind::PhysicsStep) continue;
    if (!pending.Over(tick, gameTime)) continue;
    const std::coroutine_handle<> task = std::exchange(s.tasks[i].task, {});
    ++s.taskHoles;
    task.resume();
  }
  --s.walking;
  s.Compact();
}

void Scheduler::AdoptTask(detail::TaskFrame& task) {
  State& s = *state_;
  task.scheduler = this;
  task.previous = s.lastFrame;
  task.next = nullptr;
  if (s.lastFrame) {
    s.lastFrame->next = &task;
  } else {
    s.frames = &task;
  }
  s.lastFrame = &task;
  ++s.frameCount;
}

void Scheduler::ForgetTask(detail::TaskFrame& task) {
  State& s = *state_;
  if (task.previous) task.previous->next = task.next;
  if (task.next) task.next->previous = task.previous;
  if (s.frames == &task) s.frames = task.next;
  if (s.lastFrame == &task) s.lastFrame = task.previous;
  task.previous = task.next = nullptr;
  task.scheduler = nullptr;
  --s.frameCount;
}

std::size_t Scheduler::taskCount() const { return state_->frameCount; }

// --- delayed calls and timers --------------------------------------------------------------------

namespace {

DelayedCall& AddCall(Scheduler::State& s, Component& owner, double seconds, double period) {
  auto call = std::make_unique<DelayedCall>();
  call->id = nextTimerId++;
  call->owner = &owner;
  call->ownerLife = detail::LifeRef(owner.life());
  call->wakeTime = GameTime() + (seconds > 0 ? seconds : 0);
  call->period = std::isnan(period) ? -1 : period;
  call->lastTick = Ticks();
  s.calls.push_back(std::move(call));
  return *s.calls.back();
}

void Drop(Scheduler::State& s, DelayedCall& call) {
  if (!call.live) return;
  call.live = false;
  ++s.callHoles;
}

}  // namespace

void Scheduler::Invoke(Component& owner, std::string_view operation, double seconds,
                       double period) {
  if (!owner.type().FindOperation(operation)) {
    log::Error("{}: there is no operation {} to call later", owner.DebugName(), operation);
    return;
  }
  AddCall(*state_, owner, seconds, period).operation = operation;
}

void Scheduler::CancelInvoke(Component& owner, std::string_view operation) {
  for (auto& call : state_->calls)
    if (call->live && call->owner == &owner && !call->call &&
        (operation.empty() || call->operation == operation))
      Drop(*state_, *call);
  state_->Compact();
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view operation) const {
  for (const auto& call : state_->calls)
    if (call->live && call->owner == &owner && !call->call && call->ownerLife.alive() &&
        (operation.empty() || call->operation == operation))
      return true;
  return false;
}

TimerHandle Scheduler::After(Component& owner, double seconds, std::function<void()> call) {
  DelayedCall& added = AddCall(*state_, owner, seconds, -1);
  added.call = std::move(call);
  return TimerHandle(added.id);
}

TimerHandle Scheduler::Every(Component& owner, double first, double period,
                             std::function<void()> call) {
  DelayedCall& added = AddCall(*state_, owner, first, period > 0 ? period : 0);
  added.call = std::move(call);
  return TimerHandle(added.id);
}

void Scheduler::Cancel(TimerHandle timer) {
  for (auto& call : state_->calls)
    if (call->id == timer.id_) Drop(*state_, *call);
  state_->Compact();
}

bool Scheduler::IsPending(TimerHandle timer) const {
  for (const auto& call : state_->calls)
    if (call->id == timer.id_) return call->live && call->ownerLife.alive();
  return false;
}

void TimerHandle::Cancel() {
  if (id_ != 0 && World::Exists()) World::Get().scheduler().Cancel(*this);
}

bool TimerHandle::pending() const {
  return id_ != 0 && World::Exists() && World::Get().scheduler().IsPending(*this);
}

void Scheduler::RunDelayedCalls() {
  State& s = *state_;
  const std::int64_t tick = Ticks();
  const double gameTime = GameTime();
  const std::size_t count = s.calls.size();
  ++s.walking;
  for (std::size_t i = 0; i < count; ++i) {
    DelayedCall& call = *s.calls[i];  // the records stay put while the list grows
    if (!call.live) continue;
    if (!call.ownerLife.alive()) {
      Drop(s, call);
      continue;
    }
    if (call.lastTick >= tick || gameTime + kGameTimeSlack < call.wakeTime) continue;
    call.lastTick = tick;
    if (call.period < 0) {
      Drop(s, call);
    } else {
      call.wakeTime += call.period;
    }
    Component& owner = *call.owner;
    try {
      if (call.call) {
        call.call();
      } else {
        owner.type().Call(&owner, call.operation, {});
      }
    } catch (const std::exception& e) {
      log::Error("{}: a delayed call of {} threw: {}", OwnerName(call.owner, call.ownerLife),
                 call.call ? "a timer" : call.operation, e.what());
    } catch (...) {
      log::Error("{}: a delayed call threw something that is not an exception",
                 OwnerName(call.owner, call.ownerLife));
    }
  }
  --s.walking;
  s.Compact();
}

// --- quitting ------------------------------------------------------------------------------------

void Scheduler::DropAll() {
  State& s = *state_;
  // Destroying a frame runs the destructors of its locals, which may stop, start or end more;
  // go round until nothing is left.
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    ++s.walking;
    for (std::size_t i = 0; i < s.routines.size(); ++i)
      if (RoutineEntry* entry = s.routines[i]) {
        entry->stopped = true;
        if (!entry->running) Finish(s, *entry);
        any = true;
      }
    s.tasks.clear();
    s.taskHoles = 0;
    s.endOfFrameWaits = s.physicsWaits = 0;
    while (detail::TaskFrame* frame = s.frames) {
      any = true;
      if (frame->holder) *frame->holder = {};
      frame->holder = nullptr;
      frame->self.destroy();  // unlinks itself
    }
    for (auto& call : s.calls) Drop(s, *call);
    --s.walking;
    s.Compact();
    if (!any) break;
  }
}

}  // namespace engine
