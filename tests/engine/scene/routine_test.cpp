// Routines: when their waits end, in which order they resume, and what ends them.

#include "engine/scene/routine.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "log_watch.h"

using namespace engine;

namespace {

// Runs coroutines on a component through a world that is ticked by hand, and checks when each goes
// on and what ends it. Starting a routine runs its body up to the first wait inside the call; the
// rest happens in later ticks. The bodies append to one shared trace, stamped with the tick count,
// so the order of its entries shows the order of phases and of resumption. Some tests empty the
// trace once their routines are started, to leave out the first steps.
std::vector<std::string> trace;

void Note(const std::string& what) {
  trace.push_back(what + "@" + std::to_string(Time::frameCount()));
}

using MakeWait = std::function<WaitAwaiter()>;

class Runner : public Component {
 public:
  // The name and the factory are taken by value because the frame outlives the expression that
  // starts it; a reference to a caller's temporary would dangle after the first wait. The wait
  // itself is made inside the body, in the routine's first step.
  Routine Await(std::string name, MakeWait wait) {
    Note(name + "<");
    co_await wait();
    Note(name + ">");
  }
  // Notes come after each wait, so the start call leaves no entry: three rounds of NextFrame begun
  // before any tick give @1, @2 and @3.
  Routine Loop(std::string name, int times, MakeWait wait) {
    for (int i = 0; i < times; ++i) {
      co_await wait();
      Note(name);
    }
  }
  Routine Nest(std::string name) {
    co_await Loop(name, 100, [] { return NextFrame(); });
  }
  Routine Instant() {
    Note("instant");
    co_return;
  }
  Routine Outer() {
    Note("outer<");
    co_await Instant();
    Note("outer>");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  Routine CatchesNested() {
    try {
      co_await Throws();
    } catch (const std::runtime_error& e) {
      Note(std::string("caught ") + e.what());
    }
  }
  // Stopping does not cut a step short: the code after the call still runs, and the routine ends
  // at its next wait, so the last note is not reached.
  Routine StopsItself() {
    Note("a");
    StopAllRoutines();
    Note("b");
    co_await NextFrame();
    Note("never");
  }
};
REGISTER_COMPONENT(Runner, Component);

// Marks the per-tick phases around the routine phase.
class PhaseMarks : public Component {
 protected:
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
};
REGISTER_COMPONENT(PhaseMarks, Component);

struct RoutineTest : ::testing::Test {
  // The trace outlives each test, so it is emptied here; a constructor's body runs after the
  // members are built, which drops whatever the set-up noted as well.
  RoutineTest() { trace.clear(); }
  World world;
  Scene& scene = world.CreateScene("Test");
  SceneObject& object = world.CreateObject("Host");
  Runner& runner = object.AddComponent<Runner>();
  Scheduler& scheduler = world.scheduler();

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
};

TEST_F(RoutineTest, EachWaitEndsInTheTickItNamesAndNeverInTheTickItBegan) {
  struct Row {
    const char* name;
    MakeWait wait;
    int endTick;
  };
  // The rows fit a tick of one sixtieth of a second: 0.05 s is 3 ticks and 1 s is 60. Zero,
  // negative and NaN lengths still cost one tick. 0.1f is slightly more than 0.1 once widened to
  // double, yet it must end at tick 6 and not slip to 7.
  const std::vector<Row> rows = {
      {"next", [] { return NextFrame(); }, 1},
      {"frames3", [] { return Frames(3); }, 3},
      {"frames0", [] { return Frames(0); }, 1},
      {"zero", [] { return Seconds(0); }, 1},
      {"negative", [] { return Seconds(-2); }, 1},
      {"nan", [] { return Seconds(std::nan("")); }, 1},
      {"threeTicks", [] { return Seconds(0.05); }, 3},
      {"second", [] { return Seconds(1.0f); }, 60},
      {"floatTenth", [] { return Seconds(0.1f); }, 6},
      {"real", [] { return RealSeconds(0.05); }, 3},
      {"realZero", [] { return RealSeconds(0); }, 1},
  };
  for (const Row& row : rows) runner.StartRoutine(runner.Await(row.name, row.wait));
  // The first step ran inside each start call.
  ASSERT_EQ(trace.size(), rows.size());
  EXPECT_EQ(trace.front(), "next<@0");

  Ticks(61);

  for (const Row& row : rows) {
    const std::string end = std::string(row.name) + ">@" + std::to_string(row.endTick);
    EXPECT_NE(std::find(trace.begin(), trace.end(), end), trace.end()) << end;
  }
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, TimedWaitsResumeBeforeFrameAndConditionWaitsEachInStartOrder) {
  bool ready = false;
  runner.StartRoutine(runner.Await("frame1", [] { return NextFrame(); }));
  runner.StartRoutine(runner.Await("game", [] { return Seconds(0); }));
  runner.StartRoutine(runner.Await("until", [&] { return Until([&] { return ready; }); }));
  runner.StartRoutine(runner.Await("frame2", [] { return NextFrame(); }));
  runner.StartRoutine(runner.Await("real", [] { return RealSeconds(0); }));
  // Resumed by the timed pass, it waits again; neither pass may resume it twice in one tick.
  runner.StartRoutine(runner.Loop("again", 3, [] { return Seconds(0); }));
  runner.StartRoutine(runner.Loop("thenFrame", 3, [] { return NextFrame(); }));
  trace.clear();
  // Set after the starts, because a condition that already holds would not have waited at all.
  ready = true;

  world.Tick();

  // The timed pass takes game, real and again, the second pass the other four, both in start
  // order. The loops wait anew at once and still appear a single time each.
  EXPECT_EQ(trace, (std::vector<std::string>{"game>@1", "real>@1", "again@1", "frame1>@1",
                                             "until>@1", "frame2>@1", "thenFrame@1"}));
}

TEST_F(RoutineTest, AtTimeScaleZeroGameTimeWaitsStandStillAndRealTimeWaitsGoOn) {
  world.SetTimeScale(0);
  runner.StartRoutine(runner.Await("game", [] { return Seconds(0.05); }));
  runner.StartRoutine(runner.Await("real", [] { return RealSeconds(0.05); }));
  runner.StartRoutine(runner.Await("frame", [] { return NextFrame(); }));
  runner.StartRoutine(runner.Await("step", [] { return NextPhysicsStep(); }));
  trace.clear();

  Ticks(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"frame>@1", "real>@3"}));

  world.SetTimeScale(1);
  Ticks(3);
  // Game time starts moving in tick 11, which brings the physics step; 0.05 s of it has passed
  // after ticks 11, 12 and 13.
  EXPECT_EQ(trace, (std::vector<std::string>{"frame>@1", "real>@3", "step>@11", "game>@13"}));
}

TEST_F(RoutineTest, AnEndlessWaitNeitherEndsNorOverflows) {
  runner.StartRoutine(runner.Await("game", [] { return Seconds(1e16); }));
  runner.StartRoutine(runner.Await("real", [] { return RealSeconds(1e16); }));
  runner.StartRoutine(runner.Await("huge", [] { return RealSeconds(1e300); }));
  runner.StartRoutine(runner.Await("frames", [] { return Frames(INT_MAX); }));
  runner.StartRoutine(
      runner.Await("inf", [] { return Seconds(std::numeric_limits<double>::infinity()); }));
  trace.clear();

  // A deadline that wrapped round would lie in the past and end its wait within these ticks,
  // leaving an entry.
  Ticks(5);

  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(scheduler.routineCount(), 5u);
}

TEST_F(RoutineTest, AConditionIsFreeWhenAlreadyTrueAndCheckedOncePerTickAfterwards) {
  runner.StartRoutine(runner.Await("true", [] { return Until([] { return true; }); }));
  runner.StartRoutine(runner.Await("whileFalse", [] { return While([] { return false; }); }));
  EXPECT_EQ(trace,
            (std::vector<std::string>{"true<@0", "true>@0", "whileFalse<@0", "whileFalse>@0"}));
  trace.clear();

  int checks = 0;
  // Checked once in the start call, then in ticks 1 and 2; the third check succeeds and ends the
  // wait at @2. The ticks after that must not ask again.
  runner.StartRoutine(runner.Await("third", [&] { return Until([&] { return ++checks == 3; }); }));
  int holds = 2;
  // The counter is read as 2 in the start call, 1 in tick 1 and 0 in tick 2, where the condition
  // fails and the wait ends.
  runner.StartRoutine(runner.Await("while", [&] { return While([&] { return holds-- > 0; }); }));
  Ticks(5);

  EXPECT_EQ(checks, 3);
  EXPECT_EQ(trace, (std::vector<std::string>{"third<@0", "while<@0", "third>@2", "while>@2"}));
}

TEST_F(RoutineTest, EndOfFrameFollowsLateUpdateAndAPhysicsStepPrecedesUpdate) {
  object.AddComponent<PhaseMarks>();
  runner.StartRoutine(runner.Await("end", [] { return EndOfFrame(); }));
  runner.StartRoutine(runner.Await("step", [] { return NextPhysicsStep(); }));
  trace.clear();

  world.Tick();

  EXPECT_EQ(trace, (std::vector<std::string>{"step>@1", "update@1", "late@1", "end>@1"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceCostsNoTickAndItsErrorReachesTheAwaiter) {
  runner.StartRoutine(runner.Outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"outer<@0", "instant@0", "outer>@0"}));

  runner.StartRoutine(runner.CatchesNested());
  Ticks(2);
  EXPECT_EQ(trace.back(), "caught boom@1");
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingTheComponentDoesNot) {
  runner.StartRoutine(runner.Loop("loop", 100, [] { return NextFrame(); }));
  runner.SetEnabled(false);
  world.Tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"loop@1"}));

  // Off and on again between two ticks: the first call ends the routine for good, and the second
  // does not bring it back.
  object.SetActive(false);
  object.SetActive(true);
  runner.SetEnabled(true);
  Ticks(2);

  EXPECT_EQ(trace, (std::vector<std::string>{"loop@1"}));
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsThatComponentsOnlyNestedOnesIncluded) {
  Runner& sibling = object.AddComponent<Runner>();
  runner.StartRoutine(runner.Nest("nested"));
  sibling.StartRoutine(sibling.Loop("sibling", 100, [] { return NextFrame(); }));
  world.Tick();

  // Ends both the outer routine and the loop it awaits. The sibling sits on the same object and
  // goes on, since routines belong to a component.
  runner.StopAllRoutines();
  Ticks(2);

  EXPECT_EQ(trace, (std::vector<std::string>{"nested@1", "sibling@1", "sibling@2", "sibling@3"}));
  EXPECT_EQ(scheduler.routineCount(), 1u);
}

TEST_F(RoutineTest, StoppedFromInsideItsOwnStepARoutineRunsOnToItsNextWait) {
  runner.StartRoutine(runner.StopsItself());
  // Stopped from inside its own condition, while that is being checked.
  runner.StartRoutine(runner.Await("condition", [this] {
    // The count lives in the closure. The first check, in the start call, fails so that the
    // routine waits; the second, in tick 1, stops the routine and then reports true, and it must
    // stay stopped all the same.
    return Until([this, checks = 0]() mutable {
      if (checks++ == 0) return false;
      runner.StopAllRoutines();
      return true;
    });
  }));
  Ticks(2);

  EXPECT_EQ(trace, (std::vector<std::string>{"a@0", "b@0", "condition<@0"}));
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, CopiesRunInStartOrderAndOneCanBeStoppedByItsHandle) {
  runner.StartRoutine(runner.Loop("x1", 2, [] { return NextFrame(); }));
  RoutineHandle second = runner.StartRoutine(runner.Loop("x2", 2, [] { return NextFrame(); }));
  runner.StartRoutine(runner.Loop("x3", 2, [] { return NextFrame(); }));
  world.Tick();
  EXPECT_TRUE(scheduler.IsRunning(second));

  runner.StopRoutine(second);
  world.Tick();

  EXPECT_FALSE(scheduler.IsRunning(second));
  EXPECT_EQ(trace, (std::vector<std::string>{"x1@1", "x2@1", "x3@1", "x1@2", "x3@2"}));
}

TEST_F(RoutineTest, ARoutineDoesNotStartOnAnInactiveObject) {
  LogWatch log;
  object.SetActive(false);
  // Refused outright and not put off: the first step does not run, and making the object active
  // afterwards starts nothing.
  RoutineHandle handle = runner.StartRoutine(runner.Await("a", [] { return NextFrame(); }));
  object.SetActive(true);
  world.Tick();

  EXPECT_FALSE(handle);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log.Has({"Test:/Host", "inactive"}));
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, WhatARoutineThrowsIsLoggedWithItsPathAndEndsThatRoutineAlone) {
  engine::ExpectErrorLog("a routine threw: boom");
  engine::ExpectErrorLog("a routine threw: bad condition");
  LogWatch log;
  runner.StartRoutine(runner.Throws());
  runner.StartRoutine(runner.Await("condition", [] {
    // The first check returns false in the start call, so the throw comes when the condition is
    // checked during tick 1.
    return Until([checked = false]() mutable -> bool {
      if (checked) throw std::runtime_error("bad condition");
      checked = true;
      return false;
    });
  }));
  // Started after the two that throw and due in the same tick, so it shows that neither error
  // keeps later routines from running.
  runner.StartRoutine(runner.Loop("loop", 3, [] { return NextFrame(); }));
  Ticks(3);

  EXPECT_EQ(trace, (std::vector<std::string>{"condition<@0", "loop@1", "loop@2", "loop@3"}));
  EXPECT_EQ(scheduler.routineCount(), 0u);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Has({"Test:/Host", "boom"}));
  EXPECT_TRUE(log.Has({"Test:/Host", "bad condition"}));
}

TEST_F(RoutineTest, DestroyingTheComponentEndsItsRoutines) {
  runner.StartRoutine(runner.Loop("loop", 100, [] { return Seconds(0); }));
  runner.Destroy();  // at the end of this tick
  Ticks(2);

  // Destruction waits for the end of tick 1, by which time the routine has resumed once.
  EXPECT_EQ(trace, (std::vector<std::string>{"loop@1"}));
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

}  // namespace
