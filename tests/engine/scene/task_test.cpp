// Async tasks: eager start, the tasks phase, results and errors, time limits, cancellation,
// completion sources, and how tasks outlive their objects and end at quit.

#include "engine/scene/task.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "log_watch.h"

using namespace engine;

namespace {

// Runs async tasks on a component through a world ticked by hand, and checks when they go on,
// where results and errors go, and what cancels or drops them. Calling a task function runs its
// body to the first wait inside the call; later steps come in the tasks phase of a tick, and
// dropping the returned Task does not stop the work. The bodies write to one shared trace stamped
// with the tick count, and a sentinel in a frame adds an unstamped entry when that frame's locals
// are destroyed.
std::vector<std::string> trace;

void Note(const std::string& what) {
  trace.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Notes its own destruction, to tell a dropped frame from a finished one.
struct Sentinel {
  std::string name;
  // Runs both when a body ends and when a suspended frame is dropped; what tells them apart is
  // whether a note from after the wait is there too.
  ~Sentinel() { trace.push_back(name + " freed"); }
};

using MakeWait = std::function<WaitAwaiter()>;

class Worker : public Component {
 public:
  // A member and not a local, so that a task writes into its component's memory at each step, also
  // after the component was destroyed.
  int steps = 0;

  Task<int> After(std::string name, MakeWait wait, int result) {
    Note(name + "<");
    co_await wait();
    Note(name + ">");
    co_return result;
  }
  // The wait costs a tick even at 0 seconds, so the error arises during a tick and not inside the
  // call.
  Task<int> Fails(double seconds) {
    co_await Seconds(seconds);
    throw std::runtime_error("engine failure");
  }
  Task<> Sum(std::string name) {
    int total = co_await After(
        "a", [] { return Seconds(0.05); }, 2);
    // Begun in tick 3 and due one tick later. It waits before this task does, so in tick 4 it is
    // resumed first, the loop sees it done in that same tick, and the sum is 2 + 3 = 5 at @4.
    Task<int> finished = After(
        "b", [] { return Frames(0); }, 3);
    while (!finished.done()) co_await NextFrame();
    total += co_await finished;  // already finished: no further tick
    Note(name + "=" + std::to_string(total));
  }
  Task<> Catches() {
    try {
      co_await Fails(0.05);
    } catch (const std::runtime_error& e) {
      Note(std::string("caught ") + e.what());
    }
  }
  Task<> Counts(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      co_await NextFrame();
      ++steps;
    }
  }
  Task<> Cancellable(std::string name, CancellationToken token) {
    // Declared outside the try block, so it outlives the handler and its entry follows the
    // cancellation note.
    Sentinel sentinel{name};
    try {
      co_await Seconds(100, token);
      Note(name + " waited");
    } catch (const OperationCanceled&) {
      Note(name + " canceled");
    }
  }
  // Holds a plain pointer, so the caller must keep its Task alive until this one has resumed.
  Task<> Joins(Task<int>* shared, std::string name) {
    try {
      const int value = co_await *shared;
      Note(name + "=" + std::to_string(value));
    } catch (const std::logic_error&) {
      Note(name + " refused");
    }
  }
  Task<> Abandons(CancellationToken token) { co_await Seconds(100, token); }
  Task<> Forever(std::string name) {
    Sentinel sentinel{name};
    co_await Seconds(1e16);
    Note(name + " woke");
  }
  Routine RoutineStep() {
    co_await NextFrame();
    Note("routine");
  }
};
REGISTER_COMPONENT(Worker, Component);

// Begins a task from its destroy handler, which also runs while the world quits.
class LastWords : public Component {
 public:
  Task<> Linger() {
    Sentinel sentinel{"lingering"};
    co_await Seconds(1);
  }

 protected:
  // The returned Task is dropped here; the frame goes on waiting after the handler has returned.
  void OnDestroy() override { Linger(); }
};
REGISTER_COMPONENT(LastWords, Component);

struct TaskTest : ::testing::Test {
  // Also drops entries left by sentinels that were freed while an earlier test was torn down.
  TaskTest() { trace.clear(); }
  World world;
  Scene& scene = world.CreateScene("Test");
  SceneObject& object = world.CreateObject("Host");
  Worker& worker = object.AddComponent<Worker>();

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
};

TEST_F(TaskTest, ATaskRunsToItsFirstWaitInTheCallAndResumesInTheTasksPhase) {
  Task<int> task = worker.After(
      "task", [] { return NextFrame(); }, 7);
  worker.StartRoutine(worker.RoutineStep());
  EXPECT_EQ(trace, (std::vector<std::string>{"task<@0"}));
  EXPECT_FALSE(task.done());

  world.Tick();

  EXPECT_EQ(trace, (std::vector<std::string>{"task<@0", "task>@1", "routine@1"}));
  ASSERT_TRUE(task.done());
  EXPECT_EQ(task.result(), 7);
}

TEST_F(TaskTest, TaskWaitsCountGameTimeTicksAndConditionsLikeRoutines) {
  struct Row {
    const char* name;
    MakeWait wait;
    int endTick;
  };
  // The until row asks once in the call and once in each tick, so its third check falls in tick 2.
  int checks = 0;
  const std::vector<Row> rows = {
      {"next", [] { return NextFrame(); }, 1},
      {"frames", [] { return Frames(4); }, 4},
      {"game", [] { return Seconds(0.05); }, 3},
      {"real", [] { return RealSeconds(0.1); }, 6},
      {"until", [&] { return Until([&] { return ++checks == 3; }); }, 2},
  };
  std::vector<Task<int>> tasks;
  tasks.reserve(rows.size());
  for (const Row& row : rows) tasks.push_back(worker.After(row.name, row.wait, 0));

  Ticks(6);

  for (const Row& row : rows) {
    const std::string end = std::string(row.name) + ">@" + std::to_string(row.endTick);
    EXPECT_NE(std::find(trace.begin(), trace.end(), end), trace.end()) << end;
  }
  EXPECT_EQ(checks, 3);
}

TEST_F(TaskTest, AnAwaitedTaskGivesItsResultAndItsErrorToTheAwaiter) {
  LogWatch log;
  Task<> sum = worker.Sum("sum");
  Task<> catches = worker.Catches();
  Ticks(4);

  // Sum resumes first in tick 3 and runs on to the wait of b before the failing task gets its
  // turn, hence the caught error between b's two notes.
  EXPECT_EQ(trace, (std::vector<std::string>{"a<@0", "a>@3", "b<@3", "caught engine failure@3",
                                             "b>@4", "sum=5@4"}));
  EXPECT_TRUE(sum.done());
  EXPECT_FALSE(sum.failed());
  EXPECT_TRUE(log.lines().empty());  // the error was the awaiter's to handle
}

TEST_F(TaskTest, ATaskIsAwaitedByOneTaskAtATime) {
  Task<int> shared = worker.After(
      "shared", [] { return NextFrame(); }, 9);
  Task<> first = worker.Joins(&shared, "first");
  // The first join already holds the awaiter's place, so this co_await throws inside the call, in
  // tick 0.
  Task<> second = worker.Joins(&shared, "second");
  world.Tick();

  EXPECT_EQ(trace,
            (std::vector<std::string>{"shared<@0", "second refused@0", "shared>@1", "first=9@1"}));
}

TEST_F(TaskTest, AFailureNobodyAwaitsIsLoggedWithTheOwnersPathButACancellationIsNot) {
  engine::ExpectErrorLog("an async task failed with nobody awaiting it: engine failure");
  LogWatch log;
  CancellationSource source;
  worker.Fails(0.05);
  worker.Abandons(source.token());
  {
    // Kept, but neither awaited nor read when it fails in tick 1, and then dropped: that counts as
    // nobody awaiting it. With the other failure, in tick 3, it makes two log lines.
    Task<int> unread = worker.Fails(0);
    world.Tick();
  }
  source.Cancel();
  Ticks(3);

  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Has({"Test:/Host", "engine failure"}));
  EXPECT_EQ(world.scheduler().taskCount(), 0u);
}

TEST_F(TaskTest, ATimeLimitCountsRealTimeAndSaysWhetherTheTaskFinished) {
  Task<Timed<int>> quick = WithTimeout(worker.After(
                                           "quick", [] { return Seconds(0.05); }, 4),
                                       1);
  Task<Timed<int>> slow = WithTimeout(worker.After(
                                          "slow", [] { return Seconds(1); }, 5),
                                      0.1);
  // An error is no timeout: it passes through the limit, and result() throws it.
  Task<Timed<int>> failing = WithTimeout(worker.Fails(0.05), 1);
  Ticks(10);

  ASSERT_TRUE(quick.done() && slow.done() && failing.done());
  EXPECT_TRUE(quick.result().finished);
  EXPECT_EQ(quick.result().value, 4);
  EXPECT_FALSE(slow.result().finished);
  EXPECT_THROW(failing.result(), std::runtime_error);

  // A game-time wait stands still at time scale 0; the limit does not.
  world.SetTimeScale(0);
  Task<Timed<int>> frozen = WithTimeout(worker.After(
                                            "frozen", [] { return Seconds(0.05); }, 6),
                                        0.1);
  // Six ticks are just the 0.1 s of real time; the wait inside has not moved at all.
  Ticks(6);
  ASSERT_TRUE(frozen.done());
  EXPECT_FALSE(frozen.result().finished);
}

TEST_F(TaskTest, ATaskNobodyKeepsGoesOnAndOutlivesDeactivation) {
  worker.Counts(3);  // its Task is dropped at once
  world.Tick();
  // Falls between the first and second step; a routine would end here, while the task still
  // reaches 3.
  object.SetActive(false);
  Ticks(3);

  EXPECT_EQ(worker.steps, 3);
  EXPECT_EQ(world.scheduler().taskCount(), 0u);
}

TEST_F(TaskTest, ATaskKeepsItsComponentsMemoryAndADestroyTokenCancelsIt) {
  Task<> waiting = worker.Cancellable("member", CancelOnDestroy(worker));
  // Its first step comes before the component goes at the end of tick 1; the other two write into
  // it afterwards.
  Task<> counting = worker.Counts(3);
  EXPECT_EQ(ComponentAccess::LiveTasks(worker), 2u);
  Ref<Worker> ref(worker);

  worker.Destroy();
  Ticks(3);  // the component goes at the end of the first; the tasks go on

  // The reference follows the component's life, not its memory, so it is dead although the memory
  // remains.
  EXPECT_FALSE(ref);
  ASSERT_TRUE(counting.done());
  EXPECT_EQ(worker.steps, 3);  // its memory is still there while its tasks are
  EXPECT_EQ(trace, (std::vector<std::string>{"member canceled@2", "member freed"}));
}

TEST_F(TaskTest, CancellingASourceEndsTheWaitsGivenItsToken) {
  CancellationSource source;
  Task<> first = worker.Cancellable("first", source.token());
  Task<> other = worker.Cancellable("other", {});
  world.Tick();
  EXPECT_TRUE(trace.empty());

  source.Cancel();
  EXPECT_TRUE(trace.empty());  // noticed in the tasks phase, not inside Cancel
  world.Tick();

  EXPECT_EQ(trace, (std::vector<std::string>{"first canceled@2", "first freed"}));
  EXPECT_TRUE(first.done());
  EXPECT_FALSE(other.done());
  EXPECT_THROW(source.token().ThrowIfCancelled(), OperationCanceled);
}

TEST_F(TaskTest, ACompletionSourceKeepsTheFirstResult) {
  TaskCompletionSource<int> source;
  Task<int> waiting = source.task();
  EXPECT_TRUE(source.SetResult(1));
  EXPECT_FALSE(source.SetResult(2));
  EXPECT_FALSE(source.SetException(std::make_exception_ptr(std::runtime_error("late"))));
  EXPECT_FALSE(waiting.done());  // resumed in the tasks phase
  world.Tick();
  ASSERT_TRUE(waiting.done());
  EXPECT_EQ(waiting.result(), 1);

  Task<int> later = source.task();  // already completed: no tick
  EXPECT_EQ(later.result(), 1);

  TaskCompletionSource<> failed;
  Task<> failing = failed.task();
  // Cancelling is an outcome like the others: it settles the source, and a result set after it is
  // refused.
  EXPECT_TRUE(failed.SetCanceled());
  EXPECT_FALSE(failed.SetResult());
  world.Tick();
  EXPECT_THROW(failing.result(), OperationCanceled);
}

TEST_F(TaskTest, QuitDropsSuspendedTasksWithoutRunningThem) {
  Task<> kept = worker.Forever("kept");
  worker.Forever("loose");
  world.Tick();

  world.Quit();

  // The locals are destroyed but no code after the waits runs, or there would be a woke note.
  // Keeping the Task saves the first frame no more than dropping it saves the second.
  EXPECT_EQ(trace, (std::vector<std::string>{"kept freed", "loose freed"}));
  EXPECT_FALSE(kept.valid());
  EXPECT_EQ(world.scheduler().taskCount(), 0u);
}

TEST_F(TaskTest, ATaskBegunWhileTheWorldQuitsOutlivesNoComponent) {
  object.AddComponent<LastWords>();

  world.Quit();
  EXPECT_EQ(world.scheduler().taskCount(), 1u);  // begun after the others were dropped
  // Frees the frame begun during Quit, and with it the sentinel inside.
  world.scheduler().DropAll();

  EXPECT_EQ(trace, (std::vector<std::string>{"lingering freed"}));
  EXPECT_EQ(world.scheduler().taskCount(), 0u);
}

}  // namespace
