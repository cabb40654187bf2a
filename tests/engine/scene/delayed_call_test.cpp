// Delayed calls by operation name and timers: game time, repetition, cancelling, and lifetime.

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "log_watch.h"

using namespace engine;

namespace {

// Schedules calls on a component, ticks the world and compares what ran, and in which frame, with
// a list. The operations and timers write to this one global list through Note, and the fixture
// empties it for each test. The expected frames work out at 60 ticks to a game second, so 0.05 s
// falls on frame 3 and 0.1 s on frame 6.
std::vector<std::string> calls;

void Note(const std::string& what) {
  calls.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// The operation "Ping" is declared by the base and reached through the derived type.
class Pinger : public Component {
 public:
  void Ping() { Note("ping"); }
  static void Describe(Type<Pinger>& type) { type.Operation("Ping", &Pinger::Ping); }
};
REGISTER_COMPONENT(Pinger, Component);

class LoudPinger : public Pinger {
 public:
  void Pong() { Note("pong"); }
  void Fail() { throw std::runtime_error("jammed"); }
  static void Describe(Type<LoudPinger>& type) {
    type.Operation("Pong", &LoudPinger::Pong).Operation("Fail", &LoudPinger::Fail);
  }
};
REGISTER_COMPONENT(LoudPinger, Pinger);

// Members are built in the order they are declared, and the references below need the world above
// them, so the order must stay. Each test gets a new world, whose frames count from 1 again.
struct DelayedCallTest : ::testing::Test {
  DelayedCallTest() { calls.clear(); }
  World world;
  Scene& scene = world.CreateScene("Test");
  SceneObject& object = world.CreateObject("Host");
  LoudPinger& pinger = object.AddComponent<LoudPinger>();
  Scheduler& scheduler = world.scheduler();

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
};

TEST_F(DelayedCallTest, ACallByNameReachesTheComponentAfterItsGameSeconds) {
  pinger.Invoke("Ping", 0.05f);
  pinger.Invoke("Ping", 0.1f);
  // A delay of 0 does not call from inside Invoke but at the next tick. Scheduled last, it still
  // comes first in the list, as pong@1.
  pinger.Invoke("Pong", 0);
  EXPECT_TRUE(pinger.IsInvoking("Ping"));
  EXPECT_FALSE(pinger.IsInvoking("Nothing"));

  Ticks(7);

  EXPECT_EQ(calls, (std::vector<std::string>{"pong@1", "ping@3", "ping@6"}));
  EXPECT_FALSE(pinger.IsInvoking(""));
}

TEST_F(DelayedCallTest, ARepeatingCallKeepsItsPeriodAndStandsStillAtTimeScaleZero) {
  pinger.InvokeRepeating("Ping", 0.05f, 0.1f);
  Ticks(9);
  world.SetTimeScale(0);
  Ticks(20);
  world.SetTimeScale(1);
  Ticks(6);

  // Due at 0.05 s (frame 3), then every 0.1 s, or 6 ticks: frame 9, then 15. The 20 ticks at scale
  // 0 add no game time, which moves that third call to 15 + 20 = 35.
  EXPECT_EQ(calls, (std::vector<std::string>{"ping@3", "ping@9", "ping@35"}));
  EXPECT_TRUE(pinger.IsInvoking("Ping"));
}

TEST_F(DelayedCallTest, CancellingTakesOneOperationOrAllAndAFailingCallDoesNotStopTheRest) {
  engine::ExpectErrorLog("a delayed call of Fail threw: jammed");
  LogWatch log;
  pinger.Invoke("Ping", 0.05f);
  pinger.Invoke("Pong", 0.05f);
  pinger.Invoke("Fail", 0);
  // First due at 0.2 s, which is frame 12. The ticks after CancelInvoke reach frame 23, so a call
  // that survived it would show up.
  pinger.InvokeRepeating("Pong", 0.2f, 1);
  pinger.CancelInvoke("Ping");
  EXPECT_FALSE(pinger.IsInvoking("Ping"));
  Ticks(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"pong@3"}));
  EXPECT_TRUE(log.Has({"Test:/Host", "Fail", "jammed"}));

  pinger.CancelInvoke();
  Ticks(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"pong@3"}));
  EXPECT_FALSE(pinger.IsInvoking(""));
}

TEST_F(DelayedCallTest, AnUnknownOperationIsReportedAndNotScheduled) {
  engine::ExpectErrorLog("there is no operation Pnig to call later");
  LogWatch log;
  pinger.Invoke("Pnig", 0);
  // No tick has run, so the misspelt name is turned down and logged by Invoke itself.
  EXPECT_FALSE(pinger.IsInvoking("Pnig"));
  EXPECT_TRUE(log.Has({"Test:/Host", "Pnig"}));
}

TEST_F(DelayedCallTest, CallsAndTimersOutliveDeactivationButNotTheirComponent) {
  Pinger& other = object.AddComponent<Pinger>();
  pinger.Invoke("Ping", 0.05f);
  TimerHandle timer = scheduler.After(pinger, 0.05, [] { Note("timer"); });
  other.Invoke("Ping", 0.1f);
  TimerHandle dying = scheduler.After(other, 0.1, [] { Note("dying"); });
  object.SetActive(false);
  Ticks(3);
  // Both fall due in the same tick and run in the order they were scheduled, although the object
  // is inactive.
  EXPECT_EQ(calls, (std::vector<std::string>{"ping@3", "timer@3"}));
  EXPECT_FALSE(timer.pending());

  other.Destroy();
  // Destroy does not take effect at once: the timer stays pending until the ticks below, which run
  // to frame 8, past frame 6 where both of the component's calls were due.
  EXPECT_TRUE(dying.pending());
  Ticks(5);

  EXPECT_EQ(calls.size(), 2u);
  EXPECT_FALSE(dying.pending());
  EXPECT_FALSE(scheduler.IsInvoking(other, ""));
}

TEST_F(DelayedCallTest, ATimerCanBeCancelledAndARepeatingOneRunsEachPeriod) {
  TimerHandle once = scheduler.After(pinger, 0.05, [] { Note("once"); });
  TimerHandle every = scheduler.Every(pinger, 0.05, 0.05, [] { Note("every"); });
  once.Cancel();
  EXPECT_FALSE(once.pending());
  Ticks(9);
  EXPECT_EQ(calls, (std::vector<std::string>{"every@3", "every@6", "every@9"}));

  every.Cancel();
  // Cancelling a handle twice does no harm. Two more runs, at frames 12 and 15, would otherwise
  // have followed.
  every.Cancel();
  Ticks(6);
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
