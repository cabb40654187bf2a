/*
 * Drives a ship along waypoint routes and checks its speed, its arrivals and the distances it
 * reports. SimplePropulsion moves the object along its forward axis at the current velocity, while
 * WaypointAI steers it, asks for speeds and changes state as waypoints go by. ShipScene writes the
 * common scene, and Follower gathers the ship with its two components. A test usually calls
 * Initialize, which measures the route, then Enroute to set off, and steps the scene until the
 * state, direction or index changes. Expected distances follow from speeds, accelerations and
 * route lengths kept simple enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/debug_lines.h"
#include "engine/scene/time.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/navigation/way_point_ai_unit_test.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship at the origin facing +z, and a route of waypoints along +z unless a test says otherwise.
std::string ShipScene(const std::string& waypointAI, const std::string& route,
                      const std::string& propulsion = "{maxVelocity: 10, acceleration: 2}") {
  // The arguments are pasted in as values: maps for the two components and a list for the route.
  // The text ends with a newline, so a test can append further top-level objects to it.
  return R"(
- name: Ship
  components:
    - SimplePropulsion: )" +
         propulsion + R"(
    - WaypointAI: )" +
         waypointAI + R"(
- name: Route
  children: )" +
         route + R"(
- name: Harbour
  components: [WaypointArrival: {}]
)";
}

// Counts the end-of-route messages the ship sends.
class WaypointArrival : public engine::Component {
 public:
  int arrivals = 0;
  void Arrived() { ++arrivals; }
  // The route's end message is looked up by text, so this string must match `message: Arrived` in
  // the scene.
  static void Describe(engine::Type<WaypointArrival>& type) {
    type.Operation("Arrived", &WaypointArrival::Arrived);
  }
};
REGISTER_COMPONENT(WaypointArrival, engine::Component);

struct Follower {
  // Both components must exist on the ship, since the lookups are dereferenced unchecked. The
  // references point into the scene, which must outlive this object.
  explicit Follower(TestScene& scene)
      : ship(scene["Ship"]),
        propulsion(*ship.GetComponent<SimplePropulsion>()),
        ai(*ship.GetComponent<WaypointAI>()) {}
  // Must stay the first member: members are initialised in declaration order, and the other two
  // are looked up through `ship`.
  SceneObject& ship;
  SimplePropulsion& propulsion;
  WaypointAI& ai;
};

TEST(SimplePropulsionTest, RampsTowardsTheRequestedVelocityAsTheRoutinesSay) {
  struct Case {
    const char* what;
    float start, max, acceleration, timeScale, request, expected;
    float lowerMaxTo;  // negative: leave maxVelocity alone
  };
  // In the first row a step adds 100 * 0.1 = 10, so a request for 5 ends at 10. In the last row
  // the maximum drops from 10 to 4 just before a request for 8, so the boat brakes to 4. Braking
  // lands exactly on its target, while speeding up may pass it.
  const Case cases[] = {
      // 0.1 s frames: the last step overshoots, with no final clamp.
      {"accelerate overshoots", 0, 20, 100, 6, 5, 10, -1},
      {"request above max stops at max", 0, 10, 60, 1, 50, 10, -1},
      {"brake ends on the target exactly", 9, 10, 2, 1, 2.5f, 2.5f, -1},
      {"a lowered max brakes", 10, 10, 2, 1, 8, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestScene scene(R"({name: Boat, components: [SimplePropulsion: {}]})");
    auto& propulsion = *scene["Boat"].GetComponent<SimplePropulsion>();
    propulsion.currentVelocity = c.start;
    propulsion.maxVelocity = c.max;
    propulsion.acceleration = c.acceleration;
    engine::Time::SetTimeScale(c.timeScale);
    scene.RunTicks(1);  // a tick's frame time is set as it begins
    if (c.lowerMaxTo >= 0) propulsion.maxVelocity = c.lowerMaxTo;
    propulsion.ChangeVelocity(c.request);
    // At normal scale this is ten seconds; the slowest row needs 6.5 / 2 = 3.25 s even if it
    // brakes at the plain acceleration.
    scene.RunTicks(600);
    EXPECT_NEAR(propulsion.currentVelocity, c.expected, 1e-4);
    EXPECT_FALSE(propulsion.velocityChangeInProgress());
    // The time scale is global, so it is put back before the next case or test can inherit it.
    engine::Time::SetTimeScale(1);
  }
}

TEST(SimplePropulsionTest, MovesAlongItsForwardAxisAndIgnoresRequestsWhileInactive) {
  TestScene scene(R"({name: Boat, rotation: [0, 90, 0],
                      components: [SimplePropulsion: {currentVelocity: 6, maxVelocity: 6}]})");
  SceneObject& boat = scene["Boat"];
  // The quarter turn about y points forward along +x, and sixty ticks make one second, so a speed
  // of 6 covers 6 units.
  scene.RunTicks(60);
  EXPECT_NEAR(boat.position().x, 6, 1e-3);
  EXPECT_NEAR(boat.position().z, 0, 1e-3);

  boat.SetActive(false);
  // A request made while inactive is dropped and not kept for later: after enabling, the speed is
  // still 6 ten ticks on.
  boat.GetComponent<SimplePropulsion>()->ChangeVelocity(0);
  boat.SetActive(true);
  scene.RunTicks(10);
  EXPECT_FLOAT_EQ(boat.GetComponent<SimplePropulsion>()->currentVelocity, 6);
}

TEST(WaypointAITest, StartsApproachingWithinStoppingDistanceAndArrivesWhenTheDistanceGrows) {
  TestScene scene(
      ShipScene("{mode: OneShot, turningSpeed: 90, wayPoints: [/Route/A], messageTargetGameObject: "
                "Harbour, message: Arrived}",
                "[{name: A, position: [0, 0, 100]}]",
                "{currentVelocity: 10, maxVelocity: 10, acceleration: 2}"));
  Follower f(scene);
  f.ai.targetThrottleLevel = 1;
  f.ai.Initialize();
  f.ai.Enroute();
  f.propulsion.currentVelocity = 10;  // cruising already
  // The figure fits v * v / (2 * a) with the plain acceleration: 100 / 4 = 25.
  EXPECT_NEAR(f.ai.GetStoppingDistance(), 25, 1e-4);

  ASSERT_TRUE(scene.Eventually(20, [&] { return f.ai.state != WaypointAI::State::Enroute; }));
  ASSERT_EQ(f.ai.state, WaypointAI::State::ReachedDestination);
  EXPECT_GT(f.ship.position().z, 100);  // it passed the waypoint, then the distance grew
  // Passing is noticed only once the distance has grown. A tick covers 10 / 60, about 0.17, so the
  // limit of 0.5 leaves room for about three ticks.
  EXPECT_LT(f.ship.position().z, 100.5f);
  EXPECT_FLOAT_EQ(f.ai.progress, 1);
  EXPECT_EQ(scene["Harbour"].GetComponent<WaypointArrival>()->arrivals, 1);

  // Neither slowing down nor going on was asked for: it still brakes to a standstill.
  scene.RunSeconds(10);
  // Stopping from 10 takes at most five seconds at a rate of 2, so the ten that have run are
  // ample.
  EXPECT_FLOAT_EQ(f.propulsion.currentVelocity, 0);
}

TEST(WaypointAITest, GoingOnAfterTheLastWaypointKeepsSpeedAndHeading) {
  TestScene scene(
      ShipScene("{mode: OneShot, turningSpeed: 90, continueForwardAfterLastWaypoint: true, "
                "targetThrottleLevel: 1, wayPoints: [/Route/A]}",
                "[{name: A, position: [0, 0, 50]}]", "{currentVelocity: 10, maxVelocity: 10}"));
  Follower f(scene);
  f.ai.Initialize();
  f.ai.Enroute();
  f.propulsion.currentVelocity = 10;
  ASSERT_TRUE(scene.Eventually(20, [&] { return f.ai.state != WaypointAI::State::Enroute; }));
  const glm::vec3 heading = f.ship.forward();
  EXPECT_GT(heading.z, 0.99f);  // it turned back a step or two before it knew it had passed
  scene.RunSeconds(3);
  EXPECT_FLOAT_EQ(f.propulsion.currentVelocity, 10);
  // Compared exactly, since no steering at all may happen once the route is finished.
  EXPECT_EQ(f.ship.forward(), heading);
}

TEST(WaypointAITest, LoopRaisesTheEndEventOncePerLapAndNeverPassesFullProgress) {
  // A square of 400 sides; the ship starts on waypoint 0 facing waypoint 1.
  TestScene scene(ShipScene(
      "{mode: Loop, turningSpeed: 90, targetThrottleLevel: 1, moveShipToFirstWaypointAtStart: "
      "true, restrictTo2D: true, wayPoints: [/Route/A, /Route/B, /Route/C, /Route/D]}",
      "[{name: A, position: [0, 0, 0]}, {name: B, position: [0, 0, 400]}, "
      "{name: C, position: [400, 0, 400]}, {name: D, position: [400, 0, 0]}]",
      "{maxVelocity: 40, acceleration: 20}"));
  Follower f(scene);
  int laps = 0;
  f.ai.OnReachedLastWaypoint.Add([&] { ++laps; });
  f.ai.Initialize();
  // The ship already stands on waypoint 0, so the first one to head for is 1.
  EXPECT_EQ(f.ai.currentWaypointIndex, 1);
  // Three legs of 400, rounded at the corners.
  EXPECT_GT(f.ai.GetTotalDistance(), 1150);
  EXPECT_LT(f.ai.GetTotalDistance(), 1300);
  f.ai.Enroute();
  float highest = 0;
  // In 90 s at 40 a second the ship covers at most 3600. The ends come near 1200 and 2800 and the
  // third would come near 4400, so exactly two laps fit.
  for (int second = 0; second < 90; ++second) {
    scene.RunSeconds(1);
    highest = std::max(highest, f.ai.progress);
  }
  // The first end comes after about 1200, each later one 1600 on, at 40 a second.
  EXPECT_EQ(laps, 2);
  EXPECT_EQ(f.ai.state, WaypointAI::State::Enroute);
  EXPECT_FLOAT_EQ(highest, 1);
  // The distance run exceeds the route's length while the highest progress was 1, so progress must
  // be capped and not merely short of its limit.
  EXPECT_GT(f.ai.GetDistanceTravelled(), f.ai.GetTotalDistance());
}

TEST(WaypointAITest, OneAtATimeStopsAtEachWaypointAndWaitsToBeSentOn) {
  TestScene scene(ShipScene(
      "{mode: OnCommandOneAtATime, turningSpeed: 90, targetThrottleLevel: 1, restrictTo2D: true, "
      "wayPoints: [/Route/A, /Route/B]}",
      "[{name: A, position: [0, 0, 200]}, {name: B, position: [0, 0, 400]}]",
      "{maxVelocity: 25, acceleration: 2}"));
  Follower f(scene);
  f.ai.Initialize();
  f.ai.Enroute();
  // Braking begins when the stopping distance matches what is left. Speeding up at 2 from rest
  // reaches 20 after 100 units, where 20 * 20 / 4 is also 100. Braking at 4 then takes about 50,
  // so the ship rests near 150.
  ASSERT_TRUE(scene.Eventually(60, [&] { return f.ai.state == WaypointAI::State::Idle; }));
  // The index has moved on to the next waypoint although the ship is waiting, so the later Enroute
  // only has to resume.
  EXPECT_EQ(f.ai.currentWaypointIndex, 1);
  // It brakes twice as hard as it accelerates, so it comes to rest short of the waypoint.
  EXPECT_GT(f.ship.position().z, 100);
  EXPECT_LT(f.ship.position().z, 200);
  scene.RunSeconds(5);
  EXPECT_FLOAT_EQ(f.propulsion.currentVelocity, 0);
  // Asked for a speed while it waits (a lead keeping its distance), it stays where it is.
  const float waitedAt = f.ship.position().z;
  // Twenty requests spread over five seconds: acting on them at an acceleration of 2 would carry
  // the ship about 25 units, far beyond the tolerance of 2.
  for (int request = 0; request < 20; ++request) {
    f.ai.SetTargetVelocity(20);
    scene.RunSeconds(0.25f);
  }
  EXPECT_EQ(f.ai.state, WaypointAI::State::Idle);
  EXPECT_NEAR(f.ship.position().z, waitedAt, 2);
  f.ai.Enroute();
  ASSERT_TRUE(
      scene.Eventually(60, [&] { return f.ai.state == WaypointAI::State::ReachedDestination; }));
}

TEST(WaypointAITest, PingPongModesTurnBackAtTheEnds) {
  const char* route =
      "[{name: A, position: [0, 0, 0]}, {name: B, position: [0, 0, 600]}, "
      "{name: C, position: [0, 0, 1200]}]";
  for (const char* mode : {"OneShotPingPong", "PingPong"}) {
    SCOPED_TRACE(mode);
    TestScene scene(ShipScene(std::string("{mode: ") + mode +
                                  ", turningSpeed: 120, targetThrottleLevel: 1, restrictTo2D: "
                                  "true, moveShipToFirstWaypointAtStart: true, "
                                  "wayPoints: [/Route/A, /Route/B, /Route/C]}",
                              route, "{maxVelocity: 30, acceleration: 10}"));
    Follower f(scene);
    f.ai.Initialize();
    f.ai.Enroute();
    // The outward run is 1200 units, 40 s at full speed, so 70 s leaves time for getting under
    // way.
    ASSERT_TRUE(
        scene.Eventually(70, [&] { return f.ai.direction == WaypointAI::Direction::inbound; }));
    // Index 0 means the ship is now heading for A, not that it has arrived; the next wait covers
    // that last leg.
    ASSERT_TRUE(scene.Eventually(120, [&] { return f.ai.currentWaypointIndex == 0; }));
    EXPECT_NEAR(f.ship.position().y, 0, 1e-3);  // it turned about the vertical, level
    // Waits for either outcome, so that a mode ending the wrong way fails on the checks below and
    // not on a timeout.
    ASSERT_TRUE(scene.Eventually(60, [&] {
      return f.ai.direction == WaypointAI::Direction::outbound ||
             f.ai.state == WaypointAI::State::ReachedDestination;
    }));
    if (std::string(mode) == "OneShotPingPong") {
      EXPECT_EQ(f.ai.state, WaypointAI::State::ReachedDestination);
    } else {
      EXPECT_EQ(f.ai.state, WaypointAI::State::Enroute);
      // At the moment of turning outbound the index still names A, the end just reached.
      EXPECT_EQ(f.ai.currentWaypointIndex, 0);
    }
  }
}

TEST(WaypointAITest, TooFewWaypointsAreReportedAndLeaveTheShipWhereItIs) {
  {
    TestScene scene(ShipScene("{moveShipToFirstWaypointAtStart: true, wayPoints: [/Route/A]}",
                              "[{name: A, position: [50, 0, 50]}]"));
    engine::ExpectErrorLog("needs at least two Waypoints when moveShipToFirstWaypointAtStart");
    Follower f(scene);
    f.ai.Initialize();
    // One waypoint isn't enough for a start at the first one, so the ship isn't moved to (50, 0,
    // 50) and no length is measured.
    EXPECT_EQ(f.ship.position(), glm::vec3(0));
    EXPECT_EQ(f.ai.GetTotalDistance(), 0);
  }
  {
    TestScene scene(ShipScene("{}", "[]"));
    Follower f(scene);
    f.ai.Initialize();
    // With an empty route Enroute leaves the state Idle, and the following ticks must cope with
    // having no waypoint to steer by.
    f.ai.Enroute();
    EXPECT_EQ(f.ai.state, WaypointAI::State::Idle);
    scene.RunTicks(5);
    EXPECT_EQ(f.ai.progress, 0);
    EXPECT_EQ(f.ai.GetThrottleLevel(), 0);
  }
}

TEST(WaypointAITest, ClosestPointOnPathLooksAtBothLegsOfTheNearestWaypoint) {
  TestScene scene(ShipScene("{wayPoints: [/Route/A, /Route/B, /Route/C]}",
                            "[{name: A, position: [0, 0, 0]}, {name: B, position: [0, 0, 100]}, "
                            "{name: C, position: [100, 0, 100]}]"));
  Follower f(scene);
  EXPECT_EQ(f.ai.GetClosestWaypointIndex({10, 0, 90}), 1);
  // The nearest waypoint is B here and in the next check, but the answers lie on different legs:
  // on A to B at z = 70, then on B to C at x = 40. The third point lies past C, so its answer is
  // held at the leg's end.
  EXPECT_EQ(f.ai.GetClosestPointOnPath({-20, 0, 70}), glm::vec3(0, 0, 70));
  EXPECT_EQ(f.ai.GetClosestPointOnPath({40, 0, 130}), glm::vec3(40, 0, 100));
  EXPECT_EQ(f.ai.GetClosestPointOnPath({200, 5, 100}), glm::vec3(100, 0, 100));

  // A single waypoint has no leg to project on, and the result is a vector of the largest float.
  // Callers must recognise it before using it as a position.
  f.ai.wayPoints.resize(1);
  EXPECT_EQ(f.ai.GetClosestPointOnPath({1, 2, 3}), glm::vec3(std::numeric_limits<float>::max()));
}

TEST(WaypointAITest, TheRouteProbeDrawsAGreenLineToTheNearestPointOfTheRoute) {
  TestScene scene(ShipScene("{wayPoints: [/Route/A, /Route/B]}",
                            "[{name: A, position: [0, 0, 0]}, {name: B, position: [0, 0, 100]}]") +
                  "- {name: Probe, position: [30, 0, 40], components: [WayPointAIUnitTest: "
                  "{testTarget: /Ship}]}\n");
  scene.Build();
  // Lines left by earlier drawing would spoil the count, and one tick keeps the probe to a single
  // line.
  engine::DebugLines::Clear();
  scene.RunTicks(1);
  ASSERT_EQ(engine::DebugLines::count(), 1u);
  const engine::DebugLines::Entry& line = engine::DebugLines::entries().front();
  EXPECT_EQ(line.from, glm::vec3(30, 0, 40));
  EXPECT_EQ(line.to, glm::vec3(0, 0, 40));
  const engine::Color green = engine::Color::green;
  EXPECT_EQ(line.color, glm::vec4(green.r, green.g, green.b, green.a));
}

TEST(WaypointAITest, ATraceThatNeverEndsFallsBackToTheStraightLength) {
  // Far too slow for the trace ever to get there.
  TestScene scene(ShipScene("{wayPoints: [/Route/A]}", "[{name: A, position: [0, 0, 100000]}]",
                            "{maxVelocity: 0.01}"));
  // At 0.01 a second, 100000 units would take ten million seconds. The trace has to give up by
  // itself, log these messages and leave a usable length.
  engine::ExpectErrorLog("WaypointAI Path Trace Failed, took too long, reached waypoint 0");
  engine::ExpectErrorLog("WaypointAI TracePathLength.tracedDistance ");
  engine::ExpectErrorLog("revert to SimplePathLength 100000 on Ship");
  Follower f(scene);
  f.ai.Initialize();
  // The straight length is measured from the ship at the origin to the only waypoint.
  EXPECT_FLOAT_EQ(f.ai.GetTotalDistance(), 100000);
}

}  // namespace
}  // namespace game
