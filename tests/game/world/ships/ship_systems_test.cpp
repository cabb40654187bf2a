/*
 * Drives a ship's enemy warning zone and its route scanner in scenes built from YAML text, and
 * checks the lists, counters, priorities and events that result. For the zone, colliders are
 * handed straight to its trigger callbacks, and ticks are then run so that its own check can act
 * on them. For the scanner, blockers stand at real positions along a route, and the result is read
 * from the priorities of their targets. Scanning does not begin until the scanner has an
 * objective, which the tests assign themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/world/ships/enemy_near_warning.h"
#include "game/world/ships/waypoint_ai_path_scanner.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship's zone that watches its two AI targets, a raider of this ship, a raider of another
// ship, and a buoy with no body, all far off: the tests move them in and out by hand.
constexpr const char* kZone = R"(
- name: Ship
  children:
    - {name: Boarding, components: [AIObjectiveTarget]}
    - {name: CargoLift, components: [AIObjectiveTarget]}
    - {name: OtherShip, components: [AIObjectiveTarget]}
    - name: Zone
      components:
        - BoxCollider: {isTrigger: true}
        - EnemyNearWarning: {boardingObjectiveTarget: /Ship/Boarding,
                           cargoLiftObjectiveTarget: /Ship/CargoLift}
- name: Raider
  position: [500, 0, 0]
  components: [RigidBody: {isKinematic: true}, AIObjective: {aiObjectiveTarget: /Ship/Boarding}]
  children: [{name: Hull, components: [BoxCollider]}, {name: Mast, components: [BoxCollider]}]
- name: Passer
  position: [-500, 0, 0]
  components: [RigidBody: {isKinematic: true}, BoxCollider,
               AIObjective: {aiObjectiveTarget: /Ship/OtherShip}]
- {name: Buoy, position: [0, 0, 500], components: [BoxCollider]}
)";

// Builds the zone scene and counts the warning's two events. The handlers capture this, so a Zone
// must stay where it was made; they are added after Build(), so events raised while building are
// not counted.
struct Zone {
  Zone() : scene(kZone) {
    scene.Build();
    warning = scene["Ship/Zone"].GetComponent<EnemyNearWarning>();
    warning->OnEnemyNearWarningWarningIssued.Add([this] { ++issued; });
    warning->OnEnemyNearWarningWarningIssuedgWithdrawn.Add([this] { ++withdrawn; });
  }
  engine::Collider& Collider(const char* path) {
    return *scene[path].GetComponent<engine::BoxCollider>();
  }
  // Moves nothing, so the path has to name the object that holds the BoxCollider: Passer carries
  // its own, while Raider's sit on Raider/Hull and Raider/Mast.
  void Enter(const char* path) { engine::ComponentAccess::TriggerEnter(*warning, Collider(path)); }
  void Leave(const char* path) { engine::ComponentAccess::TriggerExit(*warning, Collider(path)); }

  TestScene scene;
  EnemyNearWarning* warning = nullptr;
  int issued = 0;
  int withdrawn = 0;
};

TEST(EnemyNearWarningTest, WarnsOnlyOfEnemiesAfterThisShipAndCountsEachOnce) {
  Zone zone;
  // Passer is an AI unit bound for another target, so it counts as nearby but not as an enemy, and
  // raises no warning.
  zone.Enter("Passer");
  zone.Enter("Buoy");
  zone.scene.RunTicks(10);
  EXPECT_TRUE(zone.warning->AnyAIUnitsNearby());
  EXPECT_TRUE(zone.warning->enemiesWithinZone.empty());
  EXPECT_EQ(zone.issued, 0);

  zone.Enter("Raider/Hull");
  zone.Enter("Raider/Mast");  // one body, listed once
  EXPECT_EQ(zone.warning->enemiesWithinZone.size(), 1u);
  // Passer, still inside, and Raider make two; the buoy has no entry, and the raider's second
  // collider adds none.
  EXPECT_EQ(zone.warning->aiUnitsWithinZone.size(), 2u);
  zone.scene.RunTicks(10);
  EXPECT_EQ(zone.issued, 1);

  // Raider's hull goes out and comes back while Raider stays active, so the number of enemies that
  // came near stays at 1.
  zone.Leave("Raider/Hull");
  zone.Enter("Raider/Hull");
  EXPECT_EQ(zone.warning->numberOfEnemiesThatCameNear, 1);
  EXPECT_EQ(zone.warning->GetNumberOfEnemiesThatReachedTheShip(), 1);
}

TEST(EnemyNearWarningTest, AnEnemyTakenBackByItsPoolLeavesAtTheNextCheckAndCountsAgainWhenReused) {
  Zone zone;
  zone.Enter("Raider/Hull");
  zone.scene.RunTicks(10);
  ASSERT_TRUE(zone.warning->underAttackWarningIssued);

  zone.scene["Raider"].SetActive(false);  // sunk: the pool takes it back, it never leaves
  // No Leave() is called, so the raider can go from the list only through the zone's own check,
  // which these ticks give time to run.
  zone.scene.RunTicks(10);
  EXPECT_TRUE(zone.warning->enemiesWithinZone.empty());
  EXPECT_FALSE(zone.warning->AnyAIUnitsNearby());
  EXPECT_FALSE(zone.warning->underAttackWarningIssued);
  EXPECT_EQ(zone.withdrawn, 1);

  zone.scene["Raider"].SetActive(true);  // lent out again as a new boat
  zone.Enter("Raider/Hull");
  // Having been inactive makes the same object a new arrival: 1 before, 2 now. Coming back without
  // that, as in the test above, adds nothing.
  EXPECT_EQ(zone.warning->numberOfEnemiesThatCameNear, 2);
}

TEST(EnemyNearWarningTest, AddsUpThePursuersOfBothTargets) {
  Zone zone;
  zone.scene["Ship/Boarding"]
      .GetComponent<AIObjectiveTarget>()
      ->stats.numberOfPursuersAssignedToTarget = 3;
  zone.scene["Ship/CargoLift"]
      .GetComponent<AIObjectiveTarget>()
      ->stats.numberOfPursuersAssignedToTarget = 2;
  zone.scene["Ship/CargoLift"].GetComponent<AIObjectiveTarget>()->stats.numberOfPursuersThatDocked =
      1;
  // Assigned is 3 + 2 = 5, docked is 0 + 1 = 1. No tick runs after the stats are set, so the sums
  // are taken at the time of the call.
  EXPECT_EQ(zone.warning->GetNumbersOfEnemiesThatWasAssigned(), 5);
  EXPECT_EQ(zone.warning->GetNumberOfEnemiesThatDocked(), 1);
}

// A ship heading for the first of two waypoints 1000 apart, three blockers on its route (two on
// the first leg, one on the second), a rock without an objective, and the radar.
constexpr const char* kRoute = R"(
- {name: Route, children: [{name: W0, position: [0, 0, 1000]}, {name: W1, position: [0, 0, 2000]}]}
- name: Ship
  components:
    - RigidBody: {isKinematic: true}
    - BoxCollider
    - SimplePropulsion: {maxVelocity: 0}
    - WaypointAI: {wayPoints: [/Route/W0, /Route/W1]}
  children:
    - name: PathScanner
      components: [WaypointAIPathScanner: {waypointAI: /Ship, radius: 50, scaninterval: 1,
                                           layerMask: 4294967295}]
- {name: Objective, components: [PlayerObjective]}
- name: Targets
  children: [{name: T1, components: [PlayerObjectiveTarget]},
             {name: T2, components: [PlayerObjectiveTarget]},
             {name: T3, components: [PlayerObjectiveTarget]}]
- name: B2
  position: [0, 0, 600]
  components: [RigidBody: {isKinematic: true}, BoxCollider,
               PlayerObjectiveTargetOwner: {playerObjectiveTarget: /Targets/T2}]
- name: B1
  position: [20, 0, 300]
  components: [RigidBody: {isKinematic: true}, BoxCollider,
               PlayerObjectiveTargetOwner: {playerObjectiveTarget: /Targets/T1}]
- name: B3
  position: [0, 0, 1500]
  components: [RigidBody: {isKinematic: true}, BoxCollider,
               PlayerObjectiveTargetOwner: {playerObjectiveTarget: /Targets/T3}]
- {name: Rock, position: [3000, 0, 1800], components: [RigidBody: {isKinematic: true}, BoxCollider]}
)";

struct Radar {
  Radar() : scene(kRoute) {
    scene.Build();
    radar = scene["Ship/PathScanner"].GetComponent<WaypointAIPathScanner>();
  }
  int Priority(const char* target) {
    return scene[std::string("Targets/") + target].GetComponent<PlayerObjectiveTarget>()->priority;
  }
  TestScene scene;
  WaypointAIPathScanner* radar = nullptr;
};

TEST(ShipRadarTest, NumbersBlockersInRouteOrderAndPushesThoseThatLeftToNegativePriorities) {
  Radar ship;
  ship.radar->StartScan();
  ship.scene.RunTicks(5);  // waits for its objective
  EXPECT_FALSE(ship.radar->scanningEnabled);
  // The earlier StartScan() is still waiting, so setting the objective is enough; no second call
  // is needed.
  ship.radar->playerObjective = ship.scene["Objective"].GetComponent<PlayerObjective>();
  ship.scene.RunTicks(5);
  // B1 at z 300 and B2 at z 600 lie on the leg to W0, B3 at z 1500 on the next, which gives 1, 2,
  // 3. The scene lists B2 before B1, so numbering in scene order would fail here. B1 is 20 off the
  // line, within the radius of 50.
  EXPECT_EQ(ship.Priority("T1"), 1);
  EXPECT_EQ(ship.Priority("T2"), 2);
  EXPECT_EQ(ship.Priority("T3"), 3);
  EXPECT_EQ(ship.scene["Objective"].GetComponent<PlayerObjective>()->objectiveTargets.size(), 3u);

  std::vector<std::string> lines;
  // The sink writes to lines by reference, so it has to be removed before lines goes out of scope.
  const auto sink = engine::log::AddSink(
      [&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  ship.scene["B1"].SetPosition({3000, 0, 300});  // off the route
  ship.scene.RunSeconds(1.2f);
  engine::log::RemoveSink(sink);
  EXPECT_EQ(ship.Priority("T1"), -1);
  // With B1 gone the other two close up, from 2 and 3 to 1 and 2, while T1 turns negative and
  // stays in the objective's list.
  EXPECT_EQ(ship.Priority("T2"), 1);
  EXPECT_EQ(ship.Priority("T3"), 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("Priority: -0"), std::string::npos) << lines.back();
  EXPECT_EQ(ship.scene["Objective"].GetComponent<PlayerObjective>()->objectiveTargets.size(), 3u);
}

TEST(ShipRadarTest, AHitWithoutAnOwnerHidesWhatLiesBehindItOnThatLeg) {
  Radar ship;
  ship.scene["Rock"].SetPosition({0, 0, 100});
  ship.radar->playerObjective = ship.scene["Objective"].GetComponent<PlayerObjective>();
  ship.radar->StartScan();
  ship.scene.RunTicks(5);
  // The rock at z 100 has no target owner and stands before B1 and B2, so neither gets a number.
  // The second leg is scanned on its own, and B3 becomes 1: hidden blockers leave no gap in the
  // numbering.
  EXPECT_EQ(ship.Priority("T1"), 0);
  EXPECT_EQ(ship.Priority("T2"), 0);
  EXPECT_EQ(ship.Priority("T3"), 1);
}

TEST(ShipRadarTest, RestartsAfterBeingStoppedMidScanAndNeverRunsTwoLoops) {
  Radar ship;
  ship.radar->playerObjective = ship.scene["Objective"].GetComponent<PlayerObjective>();
  ship.radar->StartScan();
  ASSERT_TRUE(ship.radar->scanInProgress());
  ship.radar->StopScan();
  EXPECT_FALSE(ship.radar->enabled());

  // StopScan() also switches the component off, so it has to be enabled again before a new start.
  ship.radar->SetEnabled(true);
  ship.radar->StartScan();
  ship.radar->StartScan();  // between scans as well as during one
  ship.scene.RunTicks(5);
  EXPECT_EQ(ship.Priority("T3"), 3);
  int scans = 0;
  bool wasScanning = false;
  for (int tick = 0; tick < 150; ++tick) {
    ship.scene.RunTicks(1);
    // Counts the ticks on which a scan is first seen running. At 60 ticks a second, 150 ticks are
    // 2.5 s, room for two scans; a second loop would push the count higher.
    if (ship.radar->scanInProgress() && !wasScanning) ++scans;
    wasScanning = ship.radar->scanInProgress();
  }
  EXPECT_EQ(scans, 2);  // one a second and a bit
}

}  // namespace
}  // namespace game
