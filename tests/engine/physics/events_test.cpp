// Contacts and triggers: who hears them, how often, and what handlers may do meanwhile.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision_matrix.h"
#include "physics_fixture.h"

namespace engine {
REGISTER_COMPONENT(EventLog, Component);
}

using namespace engine;

namespace {

// Members are built in the order they are declared, after the base has made the world, so an
// object must stand above the components added to it and the boat above its hull. The trigger
// covers x from -2 to 2 and the hull reaches 0.5 to either side of the boat, so the two overlap
// while the boat is between -2.5 and 2.5. The boat carries the body, while the collider sits on
// the child. The three logs therefore show what the trigger, the collider's object and the body's
// object hear.
struct Zone : PhysicsTest {
  // A static trigger at the origin and a kinematic boat that sails through it along x.
  SceneObject& zone = Object("Zone");
  BoxCollider& zoneBox = Box(zone, {4, 4, 4}, true);
  EventLog& zoneLog = zone.AddComponent<EventLog>();
  SceneObject& boat = Object("Boat", {-10, 0, 0});
  RigidBody& boatBody = Body(boat, true);
  EventLog& boatLog = boat.AddComponent<EventLog>();
  SceneObject& hull = Object("Hull", {-10, 0, 0}, &boat);
  BoxCollider& hullBox = Box(hull, {1, 1, 1});
  EventLog& hullLog = hull.AddComponent<EventLog>();

  // One move and one step: the distance covered counts as the motion of a single tick, so a long
  // leg is a fast boat and not a jump. The hull follows as a child.
  void SailTo(float x) {
    boat.SetPosition({x, 0, 0});
    world.Tick();
  }
};

// The stops at -5, 10 and 12 lie outside the overlap, 0 and 1 inside. That gives an enter at 0, a
// stay at 1, an exit at 10 and silence at 12.
TEST_F(Zone, AKinematicBodyGetsOneEnterAndOneExitOnBothSides) {
  SailTo(-5);
  SailTo(0);
  SailTo(1);
  SailTo(10);
  SailTo(12);
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"TriggerEnter:Hull", "TriggerStay:Hull",
                                                      "TriggerExit:Hull"}));
  EXPECT_EQ(hullLog.events, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerStay:Zone",
                                                      "TriggerExit:Zone"}));
  EXPECT_EQ(boatLog.events, hullLog.events) << "the body's object hears its colliders' events";
}

TEST_F(Zone, LayersThatDoNotMeetGetNothing) {
  hull.SetLayer(5);
  zone.SetLayer(9);
  // An ignored pair may mix a number with a name. Zones is the tenth entry of the layer list and
  // so has index 9, which makes this the pair 5 and 9; the check below asks in the opposite order,
  // since the rule holds both ways.
  Physics::collisionMatrix().LoadText(
      "ignore:\n  - [5, Zones]\nlayers: [Default, Sea, 2, 3, 4, "
      "5, 6, 7, 8, Zones]\n");
  EXPECT_FALSE(Physics::collisionMatrix().Interacts(9, 5));
  EXPECT_EQ(Physics::collisionMatrix().LayerName(9), "Zones");
  EXPECT_EQ(Physics::collisionMatrix().LayerName(20), "20") << "an unnamed layer is its number";
  SailTo(0);
  SailTo(10);
  EXPECT_TRUE(zoneLog.events.empty());
  // Layer 4 is not in the ignored pair, so the same voyage now gives an enter. This shows that the
  // silence before came from the matrix and not from the route.
  hull.SetLayer(4);
  SailTo(0);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Hull"), 1);
}

TEST(CollisionMatrix, ReadsTheTableThatTheContentCheckerReadsAsADataAsset) {
  CollisionMatrix matrix;
  // Sea is index 1, so the pair [Sea, Sea] keeps that layer from meeting itself and leaves its
  // meetings with layer 0 alone.
  matrix.LoadText("type: CollisionLayerTable\nlayers: [Default, Sea]\nignore: [[Sea, Sea]]\n");
  EXPECT_FALSE(matrix.Interacts(1, 1));
  EXPECT_TRUE(matrix.Interacts(0, 1));
  // The type line names another kind of table, so the load throws. Had it been applied, its pair
  // [0, 0] would have replaced the rule for layer 1 that the next check still finds.
  EXPECT_THROW(matrix.LoadText("type: AudioItemTable\nignore: [[0, 0]]\n"), std::runtime_error);
  EXPECT_FALSE(matrix.Interacts(1, 1)) << "a table with errors leaves the previous one";
}

// An exit means that something moved out. Switching off either side ends the overlap silently, and
// switching it on again starts a fresh one, so the enters add up to 1, 2 and 3 while the exits
// stay at 0.
TEST_F(Zone, DeactivationGivesNoExitAndReactivationInsideANewEnter) {
  SailTo(0);
  world.Tick();
  hull.SetActive(false);
  Ticks(3);
  EXPECT_EQ(zoneLog.Count("TriggerExit:Hull"), 0);
  hull.SetActive(true);
  Ticks(2);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Hull"), 2);

  zoneBox.SetEnabled(false);  // switching the trigger off: no leave
  world.Tick();
  EXPECT_EQ(zoneLog.Count("TriggerExit:Hull"), 0);
  zoneBox.SetEnabled(true);  // switched on around the hull: an enter in the next step
  world.Tick();
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Hull"), 3);
}

TEST_F(Zone, AStillTriggerGrownLongAfterItCameMeetsWhatItNowReaches) {
  // The rocks stand from y = 100 to 1090, far out of the trigger's reach. They fill the world with
  // colliders that must not appear in the log.
  for (int i = 0; i < 100; ++i) Box(Object("Rock", {0, 100.0f + i * 10, 0}), {1, 1, 1});
  Ticks(3);
  ASSERT_TRUE(zoneLog.events.empty());
  // Neither side moves here; a plain field write is the sole change. The box now spans x from -15
  // to 15 and takes in the hull, which covers -10.5 to -9.5. Ten ticks must find it, and report
  // the enter once.
  zoneBox.size = {30, 4, 4};  // now round the boat at x = -10
  Ticks(10);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Hull"), 1);
}

TEST_F(Zone, AHandlerMaySwitchItsOwnTriggerOffOrDeactivateTheOther) {
  // Both sides of the pair are switched off while its events are still being handed out. The
  // trigger's side is told first, so the hull's own call is still due at that moment and has to be
  // dropped.
  zoneLog.onTriggerEnter = [&](EventLog&, Collider& other) {
    zoneBox.SetEnabled(false);
    other.object().SetActive(false);
  };
  SailTo(0);
  Ticks(3);
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"TriggerEnter:Hull"}));
  EXPECT_TRUE(hullLog.events.empty()) << "the trigger was off before the hull's turn";
}

TEST_F(Zone, NothingHappensWithinOneBody) {
  // The sensor surrounds the hull, and both hang under the boat's body. The boat's log would hear
  // an event of either collider, so its emptiness covers both, and the trips to -20 and -21 show
  // that moving together changes nothing.
  SceneObject& sensor = Object("Sensor", {-10, 0, 0}, &boat);
  Box(sensor, {3, 3, 3}, true);
  SailTo(-20);
  SailTo(-21);
  EXPECT_TRUE(boatLog.events.empty());
}

// At 150 units a second the body covers 2.5 in a step of 1/60 s, going from -3 to -0.5 and then to
// 2. Its box is 0.5 wide and the gate spans -0.1 to 0.1, so no step ends with the two overlapping.
// The enter and the exit must come from the path between the poses.
TEST_F(Zone, AFastBodyCannotSkipAThinGate) {
  zoneBox.size = {0.2f, 10, 10};
  SceneObject& heli = Object("Heli", {-3, 0, 0});
  Box(heli, {0.5f, 0.5f, 0.5f});
  RigidBody& body = Body(heli);
  body.SetVelocity({150, 0, 0});
  Ticks(5);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Heli"), 1);
  EXPECT_EQ(zoneLog.Count("TriggerExit:Heli"), 1);
}

TEST_F(Zone, ABodyThatLosesOneOfItsCollidersInsideStaysInside) {
  SceneObject& heli = Object("Heli", {0, 0, 0});
  EventLog& heliLog = heli.AddComponent<EventLog>();
  BoxCollider& skid = Box(Object("Skid", {0, -0.5f, 0}, &heli), {1, 1, 1});
  // Skid and cabin both lie in the zone but belong to one body, which counts as one visitor. The
  // names of both are summed below because either may be the one reported; a sum of 2 would mean
  // that the cabin entered anew when the skid was switched off.
  Box(Object("Cabin", {0, 0.5f, 0}, &heli), {1, 1, 1});
  Body(heli, true);
  Ticks(2);
  skid.SetEnabled(false);  // the collider that speaks for the body in the pair
  Ticks(2);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Skid") + zoneLog.Count("TriggerEnter:Cabin"), 1);
  EXPECT_EQ(heliLog.Count("TriggerEnter:Zone"), 1);
  heli.SetPosition({20, 0, 0});
  Ticks(2);
  EXPECT_EQ(zoneLog.Count("TriggerExit:Cabin"), 1) << "the one left inside leaves";
  EXPECT_EQ(heliLog.Count("TriggerExit:Zone"), 1);
}

TEST_F(Zone, ABodyOfSeveralCollidersEntersAndLeavesOnceAtFullSpeed) {
  zoneBox.size = {0.2f, 20, 20};
  SceneObject& heli = Object("Heli", {-6, 0, 0});
  EventLog& heliLog = heli.AddComponent<EventLog>();
  for (float x : {-0.8f, 0.0f, 0.8f}) Box(Object("Part", {-6 + x, 0, 0}, &heli), {1, 1, 1});
  RigidBody& body = Body(heli);
  // Both passes cover 15 units, from -6 to 9: 300 steps of 0.05 at speed 3, and 6 steps of 2.5 at
  // speed 150. The slow pass has the three parts overlap the gate one after another, the fast one
  // jumps it between two steps.
  for (float speed : {3.0f, 150.0f}) {
    body.SetVelocity({speed, 0, 0});
    Ticks(speed > 100 ? 6 : 300);
    heli.SetPosition({-6, 0, 0});
    // Without the snap, the way back from 9 to -6 would count as motion through the gate and add
    // another enter and exit.
    heli.SnapPose();
    body.SetVelocity({0, 0, 0});
    Ticks(1);
  }
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Part"), 2) << "one a pass, slow or fast";
  EXPECT_EQ(zoneLog.Count("TriggerExit:Part"), 2);
  EXPECT_EQ(heliLog.Count("TriggerEnter:Zone"), 2);
  EXPECT_EQ(heliLog.Count("TriggerExit:Zone"), 2);
}

TEST_F(Zone, AKinematicBodyMovedFastCannotSkipAThinGateButATeleportMeetsNothing) {
  zoneBox.size = {0.2f, 10, 10};
  // The stops are -9.3, -6.8, -4.3, -1.8, 0.7 and so on up to 8.2. The hull overlaps the gate
  // while the boat is within 0.6 of the origin, and no stop is. Each leg of 2.5 in 1/60 s also
  // gives the velocity of 150 expected below.
  for (float x = -9.3f; x < 10; x += 2.5f) SailTo(x);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Hull"), 1);
  EXPECT_EQ(zoneLog.Count("TriggerExit:Hull"), 1);
  EXPECT_NEAR(boatBody.velocity().x, 150, 0.01f) << "a kinematic body's velocity is its motion";

  boat.SetPosition({-9.3f, 0, 0});
  boat.SnapPose();
  world.Tick();
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Hull"), 1) << "a teleport sweeps nothing";
}

// The trigger has no body of its own and moves with the ship. It reaches 10 to either side, so
// with the ship at 25 it covers 15 to 35 and meets the buoy at 30, which has no body. With the
// ship at -25 it covers -35 to -15 and meets the kinematic boat at -30. In that second step the
// exit of the old partner comes before the enter of the new one.
TEST_F(PhysicsTest, AChildTriggerOfAMovingShipMeetsStaticAndKinematicPartners) {
  SceneObject& ship = Object("Ship");
  Body(ship, true);
  SceneObject& zone = Object("Zone", {}, &ship);
  Box(zone, {20, 4, 20}, true);
  EventLog& zoneLog = zone.AddComponent<EventLog>();
  SceneObject& buoy = Object("Buoy", {30, 0, 0});
  Box(buoy, {1, 1, 1});
  SceneObject& boat = Object("Boat", {-30, 0, 0});
  Body(boat, true);
  Box(boat, {1, 1, 1});

  ship.SetPosition({25, 0, 0});
  world.Tick();
  ship.SetPosition({-25, 0, 0});
  world.Tick();
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"TriggerEnter:Buoy", "TriggerExit:Buoy",
                                                      "TriggerEnter:Boat"}));
}

TEST_F(PhysicsTest, AFallingCrateTouchesTheDeckOnceWithNormalsTowardsEachReceiver) {
  SceneObject& deck = Object("Deck");
  Box(deck, {20, 1, 20});
  EventLog& deckLog = deck.AddComponent<EventLog>();
  SceneObject& crate = Object("Crate", {0, 2, 0});
  Box(crate, {1, 1, 1});
  RigidBody& body = Body(crate, false, true);
  EventLog& crateLog = crate.AddComponent<EventLog>();

  // The deck's top is at 0.5 and the crate's underside starts at 1.5, so it falls one unit and
  // rests with its centre at 1. Two seconds leave ample time for many stays after the landing.
  Ticks(120);
  EXPECT_EQ(crateLog.Count("ContactEnter:Deck"), 1);
  EXPECT_EQ(deckLog.Count("ContactEnter:Crate"), 1);
  EXPECT_GT(crateLog.Count("ContactStay:Deck"), 30);
  EXPECT_EQ(crateLog.Count("ContactExit:Deck"), 0);
  EXPECT_NEAR(crate.position().y, 1.0f, 0.05f) << "it rests on the deck";
  EXPECT_NEAR(body.velocity().y, 0, 0.2f);

  ASSERT_FALSE(crateLog.contacts.empty());
  // The log keeps copies of the contacts, so they can be read after the step. This reference
  // points into its vector and is good until another contact enter is added, so it is used before
  // the next ticks.
  const Contact& onCrate = crateLog.contacts.front();
  ASSERT_FALSE(onCrate.points.empty());
  // A normal points towards the object that receives the event: up for the crate, down for the
  // deck. The body in a contact is likewise that of the other side, hence empty for the crate and
  // the crate's own for the deck.
  EXPECT_GT(onCrate.points[0].normal.y, 0.9f);
  EXPECT_LT(deckLog.contacts.front().points[0].normal.y, -0.9f);
  EXPECT_FALSE(onCrate.body) << "the deck is static";
  EXPECT_EQ(deckLog.contacts.front().body.Peek(), &body);

  crate.SetPosition({0, 10, 0});
  Ticks(2);
  EXPECT_EQ(crateLog.Count("ContactExit:Deck"), 1);
}

// Destroys whatever it touches, at once.
class Crusher : public Component {
 protected:
  // The partner is gone before this call returns, though its own log may still be due to hear of
  // the same contact. The code that hands out events must cope with that.
  void OnContactEnter(const Contact& contact) override { contact.object().DestroyImmediate(); }
};
REGISTER_COMPONENT(Crusher, Component);

TEST_F(PhysicsTest, AContactHandlerMayDestroyTheOtherSideAtOnce) {
  SceneObject& press = Object("Press");
  Box(press, {20, 1, 20});
  press.AddComponent<Crusher>();
  // Three crates at x = -3, 0 and 3 fall equally far, so that destroying one happens while
  // contacts of the others are around.
  for (int i = 0; i < 3; ++i) {
    SceneObject& crate = Object("Crate", {static_cast<float>(i * 3 - 3), 1.5f, 0});
    Box(crate, {1, 1, 1});
    Body(crate, false, true);
    crate.AddComponent<EventLog>();
  }
  Ticks(60);
  EXPECT_EQ(world.Find("Crate"), nullptr);
  // The sphere reaches down to y = 1, above the press, whose top is at 0.5. A crate left at rest
  // would reach up to 1.5 and be hit.
  EXPECT_FALSE(Physics::CheckSphere({0, 2.5f, 0}, 1.5f)) << "nothing left behind to hit";
}

TEST_F(PhysicsTest, TwoKinematicBodiesPassThroughEachOtherButReportTheContact) {
  SceneObject& ship = Object("Ship");
  Body(ship, true);
  auto& capsule = ship.AddComponent<CapsuleCollider>();
  capsule.radius = 2;
  capsule.height = 10;
  EventLog& shipLog = ship.AddComponent<EventLog>();
  SceneObject& ice = Object("Ice", {10, 0, 0});
  Body(ice, true);
  Box(ice, {3, 3, 3});
  // At x = 1 the ice spans -0.5 to 2.5, deep inside a capsule of radius 2. The position is
  // compared exactly below, since a kinematic body must not be pushed out by as much as a rounding
  // error.
  ice.SetPosition({1, 0, 0});
  world.Tick();
  EXPECT_EQ(shipLog.Count("ContactEnter:Ice"), 1);
  EXPECT_EQ(ice.position(), glm::vec3(1, 0, 0));
}

}  // namespace
