// How bodies move: the drag rule, velocities and pose writes, freezes, spin and forces.

#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/expected_errors.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

// The length of one world tick. The expected values here are worked out with it, so it has to
// match the step that the world uses.
constexpr float kDt = 1.0f / 60.0f;

struct DragCase {
  float mass, drag, force;
};

class DragRule : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

// Computes the velocity alongside the simulation. Drag divides by 1 + drag * dt instead of
// subtracting, so a large drag slows a body without turning it round. Setting the new velocity
// equal to the old gives the final speed force / (mass * drag): 10 for the first two cases and
// 0.667 for the third.
TEST_P(DragRule, FollowsTheStepFormulaAndSettlesAtForceOverMassTimesDrag) {
  const DragCase c = GetParam();
  SceneObject& heli = Object("Heli");
  Box(heli, {1, 1, 1});
  RigidBody& body = Body(heli);
  body.mass = c.mass;
  body.drag = c.drag;

  float expected = 0;
  float x = 0;
  for (int i = 0; i < 600; ++i) {
    // A force lasts for one step, so a steady push has to be renewed before each tick.
    body.AddForce({c.force, 0, 0});
    world.Tick();
    // First step with mass 3, drag 45, force 90: the push adds 30 / 60 = 0.5, and the divisor is 1
    // + 0.75, which gives 0.286.
    expected = (expected + c.force / c.mass * kDt) / (1 + c.drag * kDt);
    // The position moves by the new velocity, not the old one, so the order of these two lines
    // matters.
    x += expected * kDt;
    // The tolerance grows with the speed to allow for float rounding, and the assert ends the test
    // at the first wrong step.
    ASSERT_NEAR(body.velocity().x, expected, 1e-4f * (1 + expected)) << "step " << i;
  }
  EXPECT_NEAR(heli.position().x, x, 1e-2f * (1 + x));
  EXPECT_NEAR(body.velocity().x, c.force / (c.mass * c.drag), 0.01f * c.force / (c.mass * c.drag));
}

INSTANTIATE_TEST_SUITE_P(Bodies, DragRule,
                         ::testing::Values(DragCase{1, 1, 10}, DragCase{1200, 2.5f, 30000},
                                           DragCase{3, 45, 90}));

TEST_F(PhysicsTest, ADragThatIsNotANumberCountsAsNoDrag) {
  SceneObject& heli = Object("Heli");
  Box(heli, {1, 1, 1});
  RigidBody& body = Body(heli);
  // One NaN in the divisor would spread to velocity and pose within a step, so both drags must act
  // as 0 here and leave the speeds at 6 and 1.
  body.drag = std::nanf("");
  body.angularDrag = std::nanf("");
  body.SetVelocity({6, 0, 0});
  body.SetAngularVelocity({0, 1, 0});
  world.Tick();
  EXPECT_NEAR(body.velocity().x, 6, 1e-4f);
  EXPECT_NEAR(body.angularVelocity().y, 1, 1e-4f);
  EXPECT_TRUE(std::isfinite(heli.position().x));
}

// The first step already moves the body by the full velocity: 12 / 60 = 0.2 along x, so 5 becomes
// 5.2. It must hold for a body without a collider and for one with a box.
TEST_F(PhysicsTest, AVelocitySetOutsideAStepMovesTheBodyByVelocityTimesStep) {
  SceneObject& rig = Object("Rig", {5, 0, 0});  // no collider: the follow rig
  RigidBody& body = Body(rig);
  body.SetVelocity({12, -6, 3});
  world.Tick();
  EXPECT_NEAR(rig.position().x, 5 + 12 * kDt, 1e-5f);
  EXPECT_NEAR(rig.position().y, -6 * kDt, 1e-5f);
  EXPECT_NEAR(rig.position().z, 3 * kDt, 1e-5f);

  SceneObject& heli = Object("Heli", {0, 50, 0});
  Box(heli, {2, 1, 4});
  RigidBody& solid = Body(heli);
  solid.SetVelocity({0, 0, 30});
  world.Tick();
  EXPECT_NEAR(heli.position().z, 30 * kDt, 1e-4f);
}

TEST_F(PhysicsTest, WritingTheObjectsPoseMovesADynamicBodyAndKeepsItsVelocity) {
  SceneObject& heli = Object("Heli");
  Box(heli, {1, 1, 1});
  RigidBody& body = Body(heli);
  body.SetVelocity({6, 0, 0});
  world.Tick();
  const std::uint32_t epoch = heli.poseEpoch();

  // The next step has to start from the written pose: 100 plus one step of 6 / 60 gives 100.1.
  // Were the simulation's own pose to win, the body would be back near the origin.
  heli.SetPosition({100, 20, 0});
  world.Tick();
  EXPECT_NEAR(heli.position().x, 100 + 6 * kDt, 1e-4f);
  EXPECT_NEAR(heli.position().y, 20, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 6, 1e-4f);
  EXPECT_EQ(heli.poseEpoch(), epoch) << "a step is motion, not a teleport";
}

TEST_F(PhysicsTest, FrozenAxesHaveNoVelocityAndFreezingAllStopsAtOnce) {
  SceneObject& crate = Object("Crate");
  Box(crate, {1, 1, 1});
  RigidBody& body = Body(crate, false, true);
  body.SetFreezePosition(false, true, false);
  body.SetVelocity({3, 4, 5});
  // The y part is dropped as the velocity is set, before any step.
  EXPECT_EQ(body.velocity(), glm::vec3(3, 0, 5));
  Ticks(30);
  EXPECT_FLOAT_EQ(crate.position().y, 0) << "gravity does not pull along a frozen axis";
  // Half a second at speed 3 gives about 1.5, so the free axes still move.
  EXPECT_GT(crate.position().x, 1);

  // Gives the body a spin, so that the check after the freeze shows that rotation is stopped too.
  body.AddTorque({0, 50, 0}, ForceMode::Impulse);
  body.FreezeAll();
  EXPECT_EQ(body.velocity(), glm::vec3(0));
  EXPECT_EQ(body.angularVelocity(), glm::vec3(0));
  const glm::vec3 held = crate.position();
  Ticks(10);
  EXPECT_EQ(crate.position(), held);
  EXPECT_TRUE(body.freezePositionX && body.freezeRotationZ);

  body.FreezeNone();
  Ticks(10);
  EXPECT_LT(crate.position().y, held.y) << "clearing the constraints frees it";
}

TEST_F(PhysicsTest, SpinIsCappedAndTorqueTurnsTheBody) {
  SceneObject& heli = Object("Heli");
  Box(heli, {1, 1, 1});
  RigidBody& body = Body(heli);
  // Renewing the torque for two seconds drives the spin up to its limit. The check compares the
  // length of the vector, as the cap is on the total spin and not on one axis.
  for (int i = 0; i < 120; ++i) {
    body.AddTorque({0, 500, 0});
    world.Tick();
  }
  EXPECT_NEAR(glm::length(body.angularVelocity()), body.maxAngularVelocity, 1e-3f);
  EXPECT_GT(std::abs(glm::dot(heli.forward(), glm::vec3(1, 0, 0))) +
                std::abs(glm::dot(heli.forward(), glm::vec3(0, 0, -1))),
            0.1f);
}

TEST_F(PhysicsTest, ForceModesAndExplosionsChangeVelocityAsDocumented) {
  SceneObject& crate = Object("Crate");
  RigidBody& body = Body(crate);
  body.mass = 4;
  // An impulse is divided by the mass and acts at once: 8 / 4 = 2. The velocity change after it
  // ignores the mass and gives 3.
  body.AddForce({8, 0, 0}, ForceMode::Impulse);
  EXPECT_FLOAT_EQ(body.velocity().x, 2);
  body.AddForce({0, 3, 0}, ForceMode::VelocityChange);
  EXPECT_FLOAT_EQ(body.velocity().y, 3);
  // Takes effect during the step: 60 * 1/60 = 1, whatever the mass.
  body.AddForce({0, 0, 60}, ForceMode::Acceleration);  // mass-free, over one step
  world.Tick();
  EXPECT_NEAR(body.velocity().z, 1, 1e-5f);

  body.SetVelocity({});
  // The push falls off linearly to 0 at the radius. At 5 out of 10 half is left, and 100 * 0.5 / 4
  // = 12.5 points away from the centre, here along +x.
  body.AddExplosionForce(100, crate.position() + glm::vec3(-5, 0, 0), 10, 0, ForceMode::Impulse);
  EXPECT_NEAR(body.velocity().x, 100 * 0.5f / 4, 1e-4f) << "half-way to the radius: half";
  body.SetVelocity({});
  body.AddExplosionForce(100, crate.position() + glm::vec3(-11, 0, 0), 10, 0, ForceMode::Impulse);
  EXPECT_EQ(body.velocity(), glm::vec3(0)) << "beyond the radius: nothing";

  // The spin follows the cross product of offset and push: (1, 0, 0) x (0, 0, 10) = (0, -10, 0),
  // hence a negative y.
  body.AddForceAtPosition({0, 0, 10}, crate.position() + glm::vec3(1, 0, 0), ForceMode::Impulse);
  EXPECT_LT(body.angularVelocity().y, 0) << "pushed forward on its right, it turns left";
}

TEST_F(PhysicsTest, NumbersThatAreNotFiniteNeverReachTheSimulation) {
  // Registered before the calls that cause them. A refusal is logged with the object's name and
  // the call has no effect, so velocity and pose stay as they were.
  ExpectErrorLog("'Heli' refused a velocity");
  ExpectErrorLog("'Heli' refused a force");
  ExpectErrorLog("'Heli' refused a torque");
  ExpectErrorLog("the pose of 'Heli' is not a number");
  SceneObject& heli = Object("Heli", {1, 2, 3});
  Box(heli, {1, 1, 1});
  RigidBody& body = Body(heli);
  body.SetVelocity({NAN, 0, 0});
  body.AddForce({INFINITY, 0, 0});
  body.AddTorque({0, NAN, 0});
  world.Tick();
  EXPECT_EQ(body.velocity(), glm::vec3(0));
  EXPECT_EQ(heli.position(), glm::vec3(1, 2, 3));

  // The pose itself can hold a NaN; the step is what keeps it from the simulation. A finite pose
  // written later must take over, and the ray shows that the collider went along with it.
  heli.SetPosition({NAN, 0, 0});
  world.Tick();
  heli.SetPosition({4, 0, 0});
  world.Tick();
  EXPECT_EQ(heli.position(), glm::vec3(4, 0, 0));
  ASSERT_TRUE(Physics::Raycast({4, 10, 0}, {0, -1, 0}, 20));
}

TEST_F(PhysicsTest, KinematicMovesReadBackAtOnceAndADynamicMoveWaitsForTheStep) {
  SceneObject& ship = Object("Ship");
  Box(ship, {10, 2, 40});
  RigidBody& kinematic = Body(ship, true);
  // There is no step between this move and the check: a kinematic body's object is moved by the
  // call itself. The dynamic one below keeps x = 100 until the tick.
  kinematic.MovePosition({0, 0, 30});
  EXPECT_EQ(ship.position(), glm::vec3(0, 0, 30));
  kinematic.SetVelocity({});  // harmless

  SceneObject& boat = Object("Boat", {100, 0, 0});
  RigidBody& dynamic = Body(boat);
  dynamic.MovePosition({110, 0, 0});
  dynamic.MovePosition({120, 0, 0});
  EXPECT_EQ(boat.position().x, 100);
  world.Tick();
  EXPECT_EQ(boat.position().x, 120) << "the last move before the step wins";
}

}  // namespace
