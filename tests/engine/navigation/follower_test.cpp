// Followers steering along found paths, and local avoidance between units.

#include "engine/navigation/path_follower.h"

#include <gtest/gtest.h>

#include "engine/navigation/local_avoidance.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Counts the base class's arrival calls and passes each on to an optional handler, so that a test
// can act from inside the callback.
class Boat : public PathFollower {
 public:
  int arrivals = 0;
  std::function<void(Boat&)> onArrival;

 protected:
  void OnTargetReached() override {
    // Counted first, so the handler already sees its own arrival in the total.
    ++arrivals;
    if (onArrival) onArrival(*this);
  }
};
REGISTER_COMPONENT(Boat, PathFollower);

// The pier, 40 wide and 300 long, lies across the straight line from the unit at x = -200 to the
// goal at x = 200, so a path between them has to go round one of its ends at z = 150 or -150.
struct Harbour : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  SceneObject& goal = world.CreateObject("Goal");
  SceneObject& unit = world.CreateObject("Unit");
  Boat* boat = nullptr;

  Harbour() {
    SceneObject& pier = world.CreateObject("Pier");
    pier.SetLayer(4);
    pier.AddComponent<BoxCollider>().size = {40, 10, 300};
    NavigationGraphSettings sea;
    sea.min = {-500, 0, -500};
    sea.max = {500, 0, 500};
    // The shift turns layer number 4, given to the pier above, into its bit in the mask.
    sea.obstacleLayers = 1u << 4;
    sea.clearance = 10;
    sea.cellSize = 2;
    // The pier has to stand before this call, since a bake takes in the colliders present at that
    // moment.
    Navigation::Get().Bake({sea});
    goal.SetPosition({200, 0, 0});
    // The height of 7 differs from the graph's 0, so a unit pulled down onto its path would show.
    unit.SetPosition({-200, 7, 0});
    // Inactive until the test has set speed, distances and place; switching it on starts the
    // search.
    unit.SetActive(false);
    boat = &unit.AddComponent<Boat>();
    boat->target = goal;
    boat->repathRate = 1000;  // one path each, so that arrival is counted per path
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Tick();
  }
};

TEST_F(Harbour, AUnitGoesRoundThePierArrivesOnceAndKeepsItsHeight) {
  boat->speed = 60;
  boat->endReachedDistance = 1;
  boat->slowdownDistance = 0.5f;
  unit.SetActive(true);
  EXPECT_FALSE(boat->hasPath()) << "the search is answered in a later tick";
  float nearestPier = 1e9f;
  // At 60 ticks a second this allows 20 seconds. The loop ends on the tick of arrival, so the
  // position read afterwards is the one at which the unit arrived.
  for (int i = 0; i < 60 * 20 && !boat->arrivals; ++i) {
    world.Tick();
    const glm::vec3 p = unit.position();
    ASSERT_EQ(p.y, 7);
    // Beside the pier, |x| - 20 is the distance to its long faces and turns negative inside it.
    if (std::abs(p.z) < 150) nearestPier = std::min(nearestPier, std::abs(p.x) - 20);
  }
  EXPECT_EQ(boat->arrivals, 1);
  // Measured on x and z only, because the unit keeps its height of 7 while the goal is at 0.
  EXPECT_LE(glm::distance(glm::vec2(unit.position().x, unit.position().z), glm::vec2(200, 0)),
            1.01f);
  EXPECT_GT(nearestPier, 0) << "it never crossed the pier";
  const glm::vec3 arrived = unit.position();
  Ticks(60);
  EXPECT_LE(glm::distance(unit.position(), arrived), 1e-3f) << "no overshoot, no orbit";
  EXPECT_NEAR(glm::length(unit.up() - glm::vec3(0, 1, 0)), 0, 1e-4f) << "yaw only";
}

TEST_F(Harbour, AtOneAndAHalfUnitsATickItStopsExactlyAtTheEnd) {
  boat->speed = 90;
  // With an end distance of 0 the unit has to land on the end itself. The 100 units take 100 / 1.5
  // = 66.7 steps, so a last step of full length would overshoot.
  boat->endReachedDistance = 0;
  boat->slowdownDistance = 0.5f;
  unit.SetPosition({100, 0, 0});
  unit.SetEulerAngles({0, 90, 0});
  unit.SetActive(true);
  Ticks(120);
  EXPECT_EQ(boat->arrivals, 1);
  EXPECT_NEAR(unit.position().x, 200, 1e-2f);
}

TEST_F(Harbour, DisablingDropsThePathAndTheReachedFlagSoANewTargetIsSought) {
  boat->speed = 200;
  boat->onArrival = [](Boat& b) { b.canMove = false; };  // the handler may pause the unit
  unit.SetPosition({150, 0, 0});
  unit.SetActive(true);
  Ticks(60);
  ASSERT_EQ(boat->arrivals, 1);
  EXPECT_TRUE(boat->targetReached());

  SceneObject& next = world.CreateObject("Next");
  next.SetPosition({150, 0, 200});
  // Called directly, so the path and the flag must be gone at once, without a tick in between.
  boat->DisableStep();
  EXPECT_FALSE(boat->targetReached());
  EXPECT_FALSE(boat->hasPath());
  boat->target = next;
  // The handler cleared this at the first arrival, so the unit would stand still if it weren't set
  // again.
  boat->canMove = true;
  // The repath rate of 1000 rules out a timed search within this test, so the new path has to come
  // from enabling.
  boat->EnableStep();
  Ticks(120);
  EXPECT_EQ(boat->arrivals, 2);
  EXPECT_LT(glm::distance(unit.position(), next.position()), boat->endReachedDistance + 0.01f);

  // Switched off with a search in flight, it never takes the answer.
  unit.SetActive(false);
  // Switching on asks for a path and switching off follows before any tick, so the request is
  // still unanswered. The two ticks afterwards give an answer its chance to turn up.
  unit.SetActive(true);
  unit.SetActive(false);
  Ticks(2);
  EXPECT_FALSE(boat->hasPath()) << "a switched-off unit takes no path";
}

TEST_F(Harbour, AChaserKeepsSearchingAfterArrivingAndTracksAMovingAim) {
  boat->speed = 40;
  boat->repathRate = 0.25f;
  unit.SetPosition({150, 0, 0});
  unit.SetActive(true);
  // The 50 units to the goal take 1.25 seconds at a speed of 40, which is 75 ticks.
  Ticks(90);
  ASSERT_GE(boat->arrivals, 1);
  // The aim travels 240 * 0.25 = 60 units along z, so a unit that gave up searching after its
  // first arrival would be left behind.
  for (int i = 0; i < 240; ++i) {
    goal.SetPosition(goal.position() + glm::vec3(0, 0, 0.25f));  // 15 units a second
    world.Tick();
  }
  const glm::vec2 gap(unit.position().x - goal.position().x, unit.position().z - goal.position().z);
  EXPECT_LT(glm::length(gap), boat->endReachedDistance + 1.0f);
}

// No graph is baked here: the units move by local avoidance alone, from the velocity a test hands
// them.
struct Crowd : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  LocalAvoidance& Agent(const std::string& name, glm::vec3 at) {
    SceneObject& object = world.CreateObject(name);
    object.SetPosition(at);
    LocalAvoidance& agent = object.AddComponent<LocalAvoidance>();
    agent.radius = 2;
    agent.maxSpeed = 10;
    return agent;
  }
};

TEST_F(Crowd, AloneAUnitMovesExactlyAsDesiredAndOnlyForThatTick) {
  LocalAvoidance& boat = Agent("Boat", {0, 3, 0});
  // The horizontal speed is about 6.7, under the limit of 10, so it isn't cut. A tick is a
  // sixtieth of a second, hence the divisions by 60 below.
  boat.SetDesiredVelocity({6, 5, -3});
  world.Tick();
  EXPECT_NEAR(boat.object().position().x, 6.0f / 60, 1e-6f);
  EXPECT_NEAR(boat.object().position().z, -3.0f / 60, 1e-6f);
  EXPECT_EQ(boat.object().position().y, 3) << "horizontal only";
  const glm::vec3 held = boat.object().position();
  world.Tick();
  EXPECT_EQ(boat.object().position(), held) << "no velocity given, no motion";
}

TEST_F(Crowd, UnitsAvoidAStandingOneWithoutPushingItAndSplitFromOnePoint) {
  LocalAvoidance& standing = Agent("Standing", {0, 0, 0});
  LocalAvoidance& mover = Agent("Mover", {-20, 0, 0.5f});
  float closest = 1e9f;
  for (int i = 0; i < 300; ++i) {
    // Set anew before each tick, because a velocity lasts for one tick only. It is the gap still
    // to go, so the mover starts at its top speed and slows down near the end.
    mover.SetDesiredVelocity(glm::vec3(20, 0, 0.5f) - mover.object().position());
    world.Tick();
    closest = std::min(closest, glm::distance(mover.object().position(), glm::vec3(0)));
  }
  EXPECT_EQ(standing.object().position(), glm::vec3(0));
  // Unhindered, the mover would keep to z = 0.5 and pass half a unit from the standing one.
  EXPECT_GT(closest, 3.0f) << "kept round the standing unit";
  EXPECT_GT(mover.object().position().x, 10);

  LocalAvoidance& a = Agent("A", {100, 0, 100});
  LocalAvoidance& b = Agent("B", {100, 0, 100});
  for (int i = 0; i < 30; ++i) {
    // Zero is not the same as no velocity: these two ask to stay yet are moved apart, while the
    // standing unit above was given none and keeps its place.
    a.SetDesiredVelocity({});
    b.SetDesiredVelocity({});
    world.Tick();
  }
  const glm::vec3 apart = b.object().position() - a.object().position();
  EXPECT_GT(glm::length(apart), 2.0f);
  // The dot product over both lengths is the cosine of the angle between the two ways taken. It is
  // -1 for exactly opposite ones, and the tolerance of 0.2 allows about 37 degrees off that.
  EXPECT_NEAR(glm::dot(a.object().position() - glm::vec3(100, 0, 100),
                       b.object().position() - glm::vec3(100, 0, 100)) /
                  (glm::length(a.object().position() - glm::vec3(100, 0, 100)) *
                   glm::length(b.object().position() - glm::vec3(100, 0, 100))),
              -1, 0.2f)
      << "they split in opposite directions";
}

}  // namespace

namespace {

// Has no behaviour of its own and serves only as the owner of a request.
class Asker : public Component {};
REGISTER_COMPONENT(Asker, Component);

TEST_F(Harbour, AUnitSwitchedOffByAnEarlierAnswerInTheSameTickTakesNoPath) {
  Asker& asker = goal.AddComponent<Asker>();
  // Asked before the boat's own request and so answered before it, which switches the boat off
  // while its answer is due in the same tick.
  Navigation::Get().RequestPath(asker, {-200, 0, 100}, {200, 0, 100}, 1,
                                [&](const NavigationPath&) { boat->SetEnabled(false); });
  unit.SetActive(true);  // the boat asks after the asker: both are answered in the next tick
  world.Tick();
  // Enabled again before the check, so that a path taken while switched off would show. No tick
  // follows, so a new search can't have been answered yet.
  boat->SetEnabled(true);
  EXPECT_FALSE(boat->hasPath()) << "a pooled unit must not wake with its old path";
}

}  // namespace
