/*
 * Puts the stay-alive, stay-in-area and landing targets into small scenes and checks the states,
 * ratings and attempt counts that follow. Helicopter readies the vehicle for the first two kinds,
 * and the StayInArea fixture adds a level with a mission state on top of it. The tests then set
 * vehicle states, health, positions or pad flags by hand. Vehicle state changes are checked at
 * once, while positions, mission states and landings are checked after the scene has ticked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/objectives/kinds/land_on_spawnpoint_player_objective_target.h"
#include "game/objectives/kinds/stay_alive_objective_target.h"
#include "game/objectives/kinds/stay_in_area_objective.h"
#include "game/objectives/kinds/stay_in_area_objective_target.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {
namespace {

using engine::TestScene;

// The player's helicopter, 100 points strong, with the target that every level's stay-alive
// objective watches.
constexpr const char* kPlayer = R"(
    - name: Player
      components: [PlayerScript: {currentVehicle: /Heli}]
    - name: Heli
      components:
        - PlayerVehicle: {maximumHealthPoints: 100}
        - StayAliveObjectiveTarget: {failCondition: PlayerDeath}
)";

// A level with a mission manager whose state the tests set.
constexpr const char* kLevel = R"(
    - name: LevelSystems
      components: [LevelSystems]
    - name: MissionManager
      components: [MissionManager]
    - name: LevelObjects
      components: [LevelObjectsHierarchy]
)";

struct Helicopter {
  explicit Helicopter(TestScene& scene) {
    // The expectation has to stand before the tick that logs the message. Parking then leaves the
    // object switched off, so it is switched on again before a test uses it.
    engine::ExpectErrorLog("(PlayerVehicle): Can't find VehicleController with name: ");
    scene.RunTicks(1);  // a vehicle without controllers, parked on its first frame
    scene["Heli"].SetActive(true);
    vehicle = scene["Heli"].GetComponent<PlayerVehicle>();
    target = scene["Heli"].GetComponent<StayAliveObjectiveTarget>();
  }
  // Both point into the scene, so a Helicopter must not outlive the TestScene it was made from.
  PlayerVehicle* vehicle = nullptr;
  StayAliveObjectiveTarget* target = nullptr;
};

TEST(StayAliveObjectiveTarget, FailsOnceWhenTheHelicopterExplodesHoweverOftenItWasStarted) {
  TestScene scene(kPlayer);
  Helicopter heli(scene);
  int failures = 0;
  heli.target->OnFailed.Add([&](PlayerObjectiveTarget*) { ++failures; });
  heli.target->InProgress();
  // Started a second time, through the other overload: had each start added its own listener, one
  // explosion would count two failures.
  heli.target->InProgress(nullptr);

  heli.vehicle->ChangeState(VehicleState::InGame);
  EXPECT_EQ(heli.target->objectiveTargetState, ObjectiveState::InProgress);
  heli.vehicle->ChangeState(VehicleState::Exploading);
  EXPECT_EQ(heli.target->objectiveTargetState, ObjectiveState::Failed);
  heli.vehicle->ChangeState(VehicleState::Exploading);
  EXPECT_EQ(failures, 1);
}

TEST(StayAliveObjectiveTarget, StillHearsTheDeathAfterTheHelicopterWasParkedAndShownAgain) {
  TestScene scene(kPlayer);
  Helicopter heli(scene);
  heli.target->InProgress();
  scene["Heli"].SetActive(false);
  scene["Heli"].SetActive(true);
  // InProgress is not called again after the object comes back, so the listening has to survive
  // the switch off and on.
  heli.vehicle->ChangeState(VehicleState::Exploading);
  EXPECT_EQ(heli.target->objectiveTargetState, ObjectiveState::Failed);
}

TEST(StayAliveObjectiveTarget, RatesTheHealthLeftWhenItCompletes) {
  TestScene scene(kPlayer);
  Helicopter heli(scene);
  heli.target->InProgress();
  heli.vehicle->currentHealthPoints = 40;
  // kPlayer gives the vehicle 100 points at most, so 40 left rates 40 / 100 = 0.4; rating again at
  // 90 would give 0.9.
  heli.target->Completed();
  EXPECT_FLOAT_EQ(heli.target->scoreRating, 0.4f);
  heli.vehicle->currentHealthPoints = 90;  // repaired after the mission: the rating stands
  heli.target->Completed();
  EXPECT_FLOAT_EQ(heli.target->scoreRating, 0.4f);
}

class StayInArea : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three pieces indent their list items alike, so that joined they read as one list of
    // objects. The area is 100 on a side, which puts x = 500 well outside it.
    scene.emplace(std::string(kPlayer) + kLevel + R"(
    - name: Area
      components: [BoxCollider: {isTrigger: true, size: [100, 100, 100]}]
    - name: Stay
      components:
        - StayInAreaObjective:
            objectiveTargets: [Target]
            settings: {controlRelationship: TargetsControlsObjective, completionBehaviour:
                       CanBeCompletedMultipleTimes, allowMultipleAttempts: true,
                       targetRelationship: ExclusiveSingleTarget, scoreRatingCalculation:
                       CustomOverride}
      children:
        - name: Target
          components:
            - StayInAreaObjectiveTarget: {boundingCollider: /Area, completionType: Custom,
                                          failCondition: Timer, canBeCompletedMultipleTimes: true}
  )");
    heli.emplace(*scene);
    // No GameSystems object is in this scene to raise the flag, so it is set here, after the
    // Helicopter's tick.
    GameSystems::isReady = true;
    objective = scene->operator[]("Stay").GetComponent<StayInAreaObjective>();
    target = scene->operator[]("Stay/Target").GetComponent<StayInAreaObjectiveTarget>();
  }
  // Sets the position outright, with no path flown between, then ticks twice so that the area and
  // the objective can react before the checks.
  void Fly(glm::vec3 position) {
    scene->operator[]("Heli").SetPosition(position);
    scene->RunTicks(2);
  }
  void Mission(MissionManager::State state) { LevelSystems::MissionManager()->state = state; }

  std::optional<TestScene> scene;
  std::optional<Helicopter> heli;
  StayInAreaObjective* objective = nullptr;
  StayInAreaObjectiveTarget* target = nullptr;
};

TEST_F(StayInArea, OutsideTheAreaOnlyAMissionInProgressCostsAnAttempt) {
  Fly({500, 0, 0});
  EXPECT_EQ(objective->numberOfAttempts, 0);  // before the mission
  Mission(MissionManager::State::InProgress);
  // The helicopter is already there, so it is the mission's state, not a crossing of the border,
  // that starts the countdown.
  Fly({500, 0, 0});
  EXPECT_EQ(target->objectiveTargetState, ObjectiveState::InProgress);
  EXPECT_FLOAT_EQ(target->objectiveCompletionTime, 10);  // the default countdown
  // Coming back in time closes the attempt: it has been counted once, and the target goes back to
  // NotStarted instead of failing.
  Fly({0, 0, 0});
  EXPECT_EQ(objective->numberOfAttempts, 1);
  EXPECT_EQ(target->objectiveTargetState, ObjectiveState::NotStarted);
  Mission(MissionManager::State::Ended);
  Fly({500, 0, 0});
  scene->RunTicks(30);
  EXPECT_EQ(objective->numberOfAttempts, 1);
  objective->EvaluateOutcome();
  EXPECT_FLOAT_EQ(objective->ExecutionQuality(), 0.5f);
}

TEST_F(StayInArea, StayingOutTooLongFailsTheTarget) {
  Mission(MissionManager::State::InProgress);
  Fly({500, 0, 0});
  EXPECT_EQ(objective->CurrentPriority(), 0);
  // Half a second past the default 10, so the countdown runs out while the helicopter is still
  // outside.
  scene->RunSeconds(10.5f);
  EXPECT_EQ(target->objectiveTargetState, ObjectiveState::Failed);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(LandOnSpawnpointPlayerObjectiveTarget, OpensThePadAndCompletesWholeOnceLandedThere) {
  TestScene scene(R"(
    - name: Pad
      components: [PlayerSpawnPoint]
    - name: Land
      components: [LandOnSpawnpointPlayerObjectiveTarget: {spawnPointToCheck: /Pad,
                                                           completionType: Custom}]
    - name: Other
      components: [LandOnSpawnpointPlayerObjectiveTarget: {spawnPointToCheck: /Pad,
                                                           completionType: Custom}]
  )");
  auto& pad = *scene["Pad"].GetComponent<PlayerSpawnPoint>();
  auto& land = *scene["Land"].GetComponent<LandOnSpawnpointPlayerObjectiveTarget>();
  land.InProgress();
  EXPECT_TRUE(pad.landingEnabled);
  // Ticks pass with the pad open and nobody landed, which must not complete the target. The
  // landing itself is then just the flag set by hand.
  scene.RunTicks(3);
  EXPECT_EQ(land.objectiveTargetState, ObjectiveState::InProgress);
  pad.playerHasLanded = true;
  scene.RunTicks(1);
  EXPECT_EQ(land.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(land.scoreRating, 1);

  auto& other = *scene["Other"].GetComponent<LandOnSpawnpointPlayerObjectiveTarget>();
  // Both targets share the pad, so the first landing is cleared lest it count for Other, which is
  // started through the overload that takes an argument.
  pad.playerHasLanded = false;
  other.InProgress(nullptr);
  other.Aborted();  // the pad is closed again
  EXPECT_FALSE(pad.landingEnabled);
}

}  // namespace
}  // namespace game
