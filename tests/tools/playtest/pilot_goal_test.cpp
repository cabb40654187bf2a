// What the ace goes for: the nearest credit or weapon crate close enough to the ship, and nothing
// once they are taken or too far; and, guarding a fleet, a crew boarding a ship other than the one
// the helicopter is by draws it there, to the pirate alongside that ship; by its own ship, or
// while no crew is at work, it hunts as it always has. A ring of hoops round a ship is flown round
// in order once, while no pirate is about.

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/level/triggers/objective_state.h"
#include "game/objectives/challenges/round_house_checkpoint.h"
#include "game/objectives/challenges/round_house_objective_target.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/player/targeting/targeting_properties.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot_goal.h"
#include "tools/playtest/virtual_devices.h"

namespace playtest {
namespace {

// Puts PilotGoal's choices to the test one function at a time, on scenes written as text, and
// compares the target each returns with the object expected. Between calls the tests play the part
// of the game: they switch objects off, set a boarding's state and time, or report a hoop as
// passed. A null target, or the kind None, means that the function has nothing to send the
// helicopter to. In the ring tests the order of calls matters, since the next hoop depends on
// those already passed.
TEST(PilotGoal, GathersTheNearestPickUpNearTheShipAndOnlyThose) {
  engine::TestScene scene(R"(
- {name: Ship, tag: CargoShip}
- {name: Pirate, position: [0, 0, 50],
   components: [GamePlayStatsScript: {type: Enemy}]}
- {name: FarCredit, template: Pickups/Credit, position: [0, 45, 1200]}
- {name: Crate, template: Pickups/WeaponUpgrade, position: [0, 55, 400]}
- {name: NearCredit, template: Pickups/Credit, position: [300, 45, 0]}
)");
  scene.Build();
  VirtualDevices hands;
  Cockpit cockpit(scene.world(), hands, 1);
  // Measured from the ship, NearCredit is about 303 away, the crate about 404 and FarCredit about
  // 1,201, so 900 takes in the first two and leaves out the last.
  constexpr float kRange = 900;
  const engine::SceneObject& ship = scene["Ship"];

  // The pirate, 50 from the ship, is nearer than any pick-up and must still be passed over.
  EXPECT_EQ(PilotGoal::NearestPickup(cockpit, ship, kRange), &scene["NearCredit"]);
  scene["NearCredit"].SetActive(false);
  EXPECT_EQ(PilotGoal::NearestPickup(cockpit, ship, kRange), &scene["Crate"])
      << "a weapon crate is gathered as a credit is";
  scene["Crate"].SetActive(false);
  EXPECT_EQ(PilotGoal::NearestPickup(cockpit, ship, kRange), nullptr)
      << "a pirate is no pick-up, and the last credit floats too far from the ship";
}

using engine::TestScene;
using game::ObjectiveState;
using game::StopBoardingObjectiveTarget;

// Two ships 1,300 apart with a pirate alongside each, the helicopter by the first, and the
// stop-boarding watch of each ship.
struct PilotGoalInAFleet : ::testing::Test {
  TestScene scene{R"(
    roots:
      - {name: Helicopter, position: [-120, 40, 0]}
      - name: Lead
        tag: CargoShip
        components: [BoardingObjectiveTarget: {objectiveCompletionTime: 25}]
      - name: Carrier
        tag: CargoShip
        position: [0, 0, -1300]
        components: [BoardingObjectiveTarget: {objectiveCompletionTime: 25}]
      - name: LeadWatch
        components: [StopBoardingObjectiveTarget: {aiBoardingObjectiveTarget: /Lead}]
      - name: CarrierWatch
        components: [StopBoardingObjectiveTarget: {aiBoardingObjectiveTarget: /Carrier}]
      - name: SkiffAtLead
        tag: Enemy
        position: [40, 0, 60]
        components: [TargetingProperties: {targetIsActive: true}]
      - name: SkiffAtCarrier
        tag: Enemy
        position: [-35, 0, -1280]
        components: [TargetingProperties: {targetIsActive: true}]
  )"};
  VirtualDevices hands;
  // The cockpit is made from the scene's world and the hands, so both have to be declared before
  // it.
  Cockpit cockpit{scene.world(), hands, 1};

  // Writes straight to the watch's component, so no crew has to climb aboard and no time has to
  // pass. A second call for the same watch replaces its time, which lets a test change which
  // boarding is the most pressing.
  void Boarding(const char* watch, float secondsLeft) {
    auto& target = *scene[watch].GetComponent<StopBoardingObjectiveTarget>();
    target.objectiveTargetState = ObjectiveState::InProgress;
    target.remainingTimeUntilBoarded = secondsLeft;
  }
  // The helicopter stands about 126 from Lead and about 1,306 from Carrier, which makes Lead the
  // ship it is by.
  PilotGoal Goal() { return PilotGoal::RepelBoarding(cockpit, scene["Helicopter"]); }
};

TEST_F(PilotGoalInAFleet, GoesToThePirateAtAnotherShipThatIsBeingBoarded) {
  Boarding("CarrierWatch", 18);
  const PilotGoal goal = Goal();
  EXPECT_EQ(goal.kind, PilotGoal::Kind::Hunt);
  // SkiffAtLead is only about 175 from the helicopter, yet the skiff some 40 from the boarded
  // Carrier is chosen: the ship in trouble decides, not the nearest pirate.
  EXPECT_EQ(goal.target, &scene["SkiffAtCarrier"]);
  EXPECT_EQ(goal.guarded, &scene["Carrier"]);
}

TEST_F(PilotGoalInAFleet, TakesTheBoardingClosestToItsEndWhenSeveralShipsAreBoarded) {
  Boarding("LeadWatch", 20);
  Boarding("CarrierWatch", 6);
  EXPECT_EQ(Goal().target, &scene["SkiffAtCarrier"]);
  // Lead's time drops from 20 to 4, below Carrier's 6. Carrier is still being boarded, but the
  // most pressing boarding is now at the helicopter's own ship, so nothing draws it away.
  Boarding("LeadWatch", 4);
  EXPECT_EQ(Goal().target, nullptr) << "the ship boarded worst is the one the helicopter is by";
}

TEST_F(PilotGoalInAFleet, LeavesTheHuntAsItWasWhileNoCrewIsAtWorkElsewhere) {
  EXPECT_EQ(Goal().kind, PilotGoal::Kind::None);
  // A crew is at work now, but at the ship the helicopter is already by, so the answer stays None.
  Boarding("LeadWatch", 10);
  EXPECT_EQ(Goal().kind, PilotGoal::Kind::None);
}

TEST(PilotGoal, GoesAfterTheLastPirateFarOffOnlyWithNoShipToStayWith) {
  engine::TestScene scene(R"(
- {name: Helicopter, position: [0, 40, 0]}
- name: Platform
  tag: Enemy
  position: [0, 0, 6000]
  components: [TargetingProperties: {targetIsActive: true}]
- name: Hidden
  tag: Enemy
  position: [0, 0, 4000]
  components: [TargetingProperties: {targetIsActive: false}]
)");
  scene.Build();
  VirtualDevices hands;
  Cockpit cockpit(scene.world(), hands, 1);
  const PilotGoal goal = PilotGoal::Afield(cockpit, scene["Helicopter"]);
  EXPECT_EQ(goal.kind, PilotGoal::Kind::Hunt);
  // Hidden, at 4,000, is nearer than Platform at 6,000, but its targetIsActive is false.
  EXPECT_EQ(goal.target, &scene["Platform"]) << "a pirate the sights cannot take is no goal";

  // Hidden is still there, so this also shows that it is not taken as a second choice.
  scene["Platform"].SetActive(false);
  EXPECT_EQ(PilotGoal::Afield(cockpit, scene["Helicopter"]).target, nullptr);
  // The platform is put back first, so that the ship alone accounts for the null below.
  scene["Platform"].SetActive(true);
  scene.world().CreateObject("Ship").SetTag("CargoShip");
  EXPECT_EQ(PilotGoal::Afield(cockpit, scene["Helicopter"]).target, nullptr)
      << "with a ship to guard the ace stays with her";
}

// Four hoops round a ship, the helicopter astern of her heading up her port side, and a ring of
// bare trigger boxes that no player can see.
struct PilotGoalByARing : ::testing::Test {
  TestScene scene{R"(
    roots:
      - {name: Helicopter, position: [-150, 80, -500]}
      - name: Ring
        components:
          - RoundHouseObjectiveTarget: {maxTriggerInterval: 6, checkpoints: [H0, H1, H2, H3]}
        children:
          - {name: H0, template: Race/RoundHouseHoop, position: [0, 80, 300]}
          - {name: H1, template: Race/RoundHouseHoop, position: [200, 80, 0]}
          - {name: H2, template: Race/RoundHouseHoop, position: [0, 80, -300]}
          - {name: H3, template: Race/RoundHouseHoop, position: [-200, 80, 0]}
      - name: Unseen
        position: [0, 0, -900]
        components:
          - RoundHouseObjectiveTarget: {maxTriggerInterval: 6, checkpoints: [G0, G1]}
        children:
          - {name: G0, components: [BoxCollider: {isTrigger: true}, RoundHouseCheckpoint]}
          - {name: G1, position: [0, 0, 50], components: [BoxCollider: {isTrigger: true}, RoundHouseCheckpoint]}
  )"};
  VirtualDevices hands;
  Cockpit cockpit{scene.world(), hands, 1};
  // Runs one tick while the fixture is being constructed, so each test body starts with a scene
  // that has already ticked. The lambda uses the scene, which therefore has to be declared above
  // it; the bool only gives the initializer a place to run.
  bool started = [this] {
    scene.RunTicks(1);
    return true;
  }();

  // Reports the hoop to the ring's own target directly, so the helicopter never has to move and
  // stays at its starting place throughout.
  void Pass(const char* hoop) {
    scene["Ring"].GetComponent<game::RoundHouseObjectiveTarget>()->OnCheckpointTriggered(
        scene[std::string("Ring/") + hoop].GetComponent<game::RoundHouseCheckpoint>());
  }
  // Every call also checks that a target comes with the kind RoundHouse. The check does not stop
  // the test, so the target is returned either way.
  const engine::SceneObject* Next() {
    const PilotGoal goal = PilotGoal::RoundHouse(cockpit, scene["Helicopter"]);
    EXPECT_TRUE(goal.kind == PilotGoal::Kind::RoundHouse || !goal.target);
    return goal.target;
  }
};

TEST_F(PilotGoalByARing, FliesTheHoopsInRingOrderFromTheNearest) {
  EXPECT_EQ(Next(), &scene["Ring/H2"]) << "the nearest drawn hoop, not the unseen ring's";
  Pass("H2");
  // H2's neighbours in the list are H1 and H3. Both lie 500 further up the ship from the
  // helicopter, but H3 is 50 to the side and H1 350, so H3 is nearly straight ahead. This choice
  // also settles which way round the ring is flown.
  EXPECT_EQ(Next(), &scene["Ring/H3"]) << "of its neighbours, the one ahead of the nose";
  Pass("H3");
  // The list wraps round: after H3, the last entry, comes H0, the first, as H2 is already behind.
  EXPECT_EQ(Next(), &scene["Ring/H0"]);
  Pass("H0");
  Pass("H1");
  // All four hoops have been passed once, but the round closes only with a second pass of the hoop
  // it began at.
  EXPECT_EQ(Next(), &scene["Ring/H2"]) << "back where it began";
  Pass("H2");
  EXPECT_EQ(Next(), nullptr) << "one round house a level is enough";
}

TEST_F(PilotGoalByARing, LeavesTheRingAloneWhileAPirateIsAbout) {
  engine::SceneObject& pirate = scene.world().CreateObject("Pirate");
  pirate.SetTag("Enemy");
  pirate.SetPosition({0, 0, 1500});
  // The pirate needs both the Enemy tag and an active targeting mark here, as the tests above show
  // that one the sights cannot take is no goal.
  pirate.AddComponent<game::TargetingProperties>().targetIsActive = true;
  EXPECT_EQ(Next(), nullptr);
  // No hoop was passed meanwhile, so the ring is still there to be begun once the pirate is gone.
  pirate.SetActive(false);
  EXPECT_NE(Next(), nullptr);
}

}  // namespace
}  // namespace playtest
