/*
 * Checks the objectives and targets that guard a ship against boarding, cargo theft, nearby
 * pirates and a blocked path, and those that rate an escort or an untouched ship. Guards learn of
 * the enemy either through static AI target events, raised here by hand with the AI target as
 * argument, or by reading fields as the scene ticks. Tests therefore write a state or field, or
 * raise an event, and run a tick or two where the guard has to read the change. Most scenes also
 * need the level systems from kLevel, which Mission uses to set the mission's state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/kinds/cargo_ship_untouched_objective_target.h"
#include "game/objectives/kinds/defend_ship_objective_target.h"
#include "game/objectives/kinds/escort_objective_target.h"
#include "game/objectives/kinds/keep_cargo_ship_path_clear_objective.h"
#include "game/objectives/kinds/protect_cargo_objective_target.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/ships/cargo_ship.h"
#include "game/world/ships/enemy_near_warning.h"

namespace game {

namespace {

using engine::TestScene;

// Each scene appends its own objects to this list, so their entries must keep the same indentation
// level.
constexpr const char* kLevel = R"(
    - name: LevelSystems
      components: [LevelSystems]
    - name: MissionManager
      components: [MissionManager]
    - name: LevelObjects
      components: [LevelObjectsHierarchy]
)";

// Writes the state directly, so no mission has to be played to reach it. A scene built from kLevel
// must exist at the time of the call.
void Mission(MissionManager::State state) { LevelSystems::MissionManager()->state = state; }

class StopBoarding : public ::testing::Test {
 protected:
  // Both ships have a boarding target of the same kind, but the guard is tied to Ship alone.
  // Events raised for OtherShip show that the guard checks whose event it receives.
  TestScene scene{std::string(kLevel) + R"(
    - name: Ship
      components: [BoardingObjectiveTarget: {objectiveCompletionTime: 20}]
    - name: OtherShip
      components: [BoardingObjectiveTarget: {objectiveCompletionTime: 20}]
    - name: Guard
      components:
        - StopBoardingObjectiveTarget: {aiBoardingObjectiveTarget: /Ship, completionType: Custom,
                                        criticalThreshold: 5}
  )"};
  BoardingObjectiveTarget& boarding = *scene["Ship"].GetComponent<BoardingObjectiveTarget>();
  BoardingObjectiveTarget& other = *scene["OtherShip"].GetComponent<BoardingObjectiveTarget>();
  StopBoardingObjectiveTarget& guard = *scene["Guard"].GetComponent<StopBoardingObjectiveTarget>();
};

TEST_F(StopBoarding, RatesWholeUntilPiratesGetThereAndStartsOnlyDuringTheMission) {
  EXPECT_FLOAT_EQ(guard.scoreRating, 1);
  // The right ship, but the mission is not in progress; next comes the right time with the wrong
  // ship. Neither starts the guard, and it takes both conditions together.
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::NotStarted);
  Mission(MissionManager::State::InProgress);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&other);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::NotStarted);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::InProgress);
}

TEST_F(StopBoarding, HasTheWholeBoardingTimeInHandUntilACrewIsAtWorkAndAfterItIsDrivenOff) {
  // With no crew at work, the guard reports the full objectiveCompletionTime of 20, far above the
  // critical threshold of 5.
  EXPECT_FLOAT_EQ(guard.remainingTimeUntilBoarded, 20);
  EXPECT_FALSE(guard.IsCritical());
  Mission(MissionManager::State::InProgress);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  // currentTime is the time left until boarding, so 3 lies below the threshold of 5. The guard
  // takes it over as the scene ticks.
  boarding.currentTime = 3;
  scene.RunTicks(2);
  EXPECT_TRUE(guard.IsCritical());
  AIObjectiveTarget::OnAIObjectiveAborted.Raise(&boarding);
  // The abort restores the full time at once, without another tick.
  EXPECT_FLOAT_EQ(guard.remainingTimeUntilBoarded, 20);
  EXPECT_FALSE(guard.IsCritical());
}

TEST_F(StopBoarding, RatesTheTimeLeftAndFailsWhenThePiratesBoard) {
  Mission(MissionManager::State::InProgress);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  std::string header;
  guard.OnHeaderTextUpdated.Add([&](const std::string& text) { header = text; });
  // 10 of 20 s left rates 0.5 and shows as 0:10. That is still above the threshold of 5, so it is
  // not critical; the 4 set further down is.
  boarding.currentTime = 10;
  scene.RunSeconds(1);
  EXPECT_NEAR(guard.scoreRating, 0.5f, 0.01f);
  EXPECT_EQ(header, "\n0:10");
  EXPECT_FALSE(guard.IsCritical());
  boarding.currentTime = 4;
  scene.RunTicks(2);
  EXPECT_TRUE(guard.IsCritical());

  // The other ship being boarded must not fail this guard.
  AIObjectiveTarget::OnAIObjectiveComplete.Raise(&other);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::InProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Raise(&boarding);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::Failed);
}

TEST_F(StopBoarding, WarnsOnceEachTimeTheTimeLeftDropsBelowTheThreshold) {
  // Short enough for each 0.6 s wait below to outlast it. The flag then shows whether a new notice
  // has gone out since.
  guard.notificationCoolDown = 0.5f;
  Mission(MissionManager::State::InProgress);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  scene.RunSeconds(0.6f);  // the start notice has cooled down
  ASSERT_FALSE(guard.notificationCoolDownInProgress);

  // 4 is the first value below the threshold of 5. Once this warning has cooled down, staying at 4
  // must not bring another.
  boarding.currentTime = 4;
  scene.RunTicks(2);
  EXPECT_TRUE(guard.notificationCoolDownInProgress) << "warned on crossing";
  scene.RunSeconds(0.6f);
  EXPECT_FALSE(guard.notificationCoolDownInProgress) << "no second warning while still critical";

  // Rising to 8 goes back above the threshold, which makes the drop to 3 a new crossing with its
  // own warning.
  boarding.currentTime = 8;
  scene.RunTicks(2);
  boarding.currentTime = 3;
  scene.RunTicks(2);
  EXPECT_TRUE(guard.notificationCoolDownInProgress) << "warned again on the next crossing";
}

TEST(CargoShipObjective, TakesUpItsTargetsOnceItsShipIsListed) {
  TestScene scene(std::string(kLevel) + R"(
    - name: Ship
      components: [CargoShip]
    - name: Convoy
      components: [PirateAttackMission]
      children:
        - name: Escort
          components:
            - PlayerObjective:
                objectiveTargets: [T]
                settings: {cargoShipObjective: true, targetRelationship: ExclusiveSingleTarget}
          children: [{name: T, components: [PlayerObjectiveTarget]}]
  )");
  auto& escort = *scene["Convoy/Escort"].GetComponent<PlayerObjective>();
  // The objective has no external trigger, so it would start by itself; the empty ship list is
  // what holds it back for these two ticks.
  scene.RunTicks(2);
  EXPECT_EQ(escort.state, ObjectiveState::NotStarted) << "no ship, no start";
  scene["Convoy"].GetComponent<PirateAttackMission>()->cargoShips.emplace_back(
      scene["Ship"].GetComponent<CargoShip>());
  // A single tick is enough to take the listed ship and start.
  scene.RunTicks(1);
  EXPECT_EQ(escort.cargoShip.TryGet(), scene["Ship"].GetComponent<CargoShip>());
  EXPECT_EQ(escort.state, ObjectiveState::InProgress);
}

TEST(CargoShipObjective, TakesTheShipsOwnTargetByName) {
  TestScene scene(std::string(kLevel) + R"(
    - name: Ship
      components: [CargoShip]
      children:
        - name: PlayerObjectiveTargets
          children: [{name: Untouched, components: [PlayerObjectiveTarget]}]
    - name: Convoy
      components: [PirateAttackMission]
      children:
        - name: Protect
          components:
            - PlayerObjective:
                settings: {cargoShipObjective: true, objectiveTargetIsOnCargoShip: true,
                           objectiveTargetNameOnShip: Untouched, startTrigger: ExternalTrigger}
  )");
  // The ship is listed before the first tick, so that one tick has to take the ship and find the
  // target on it.
  scene["Convoy"].GetComponent<PirateAttackMission>()->cargoShips.emplace_back(
      scene["Ship"].GetComponent<CargoShip>());
  scene.RunTicks(1);
  auto& protect = *scene["Convoy/Protect"].GetComponent<PlayerObjective>();
  // The scene lists no targets for this objective. The one found here comes from the ship's
  // PlayerObjectiveTargets child, picked by the name in objectiveTargetNameOnShip.
  ASSERT_EQ(protect.objectiveTargets.size(), 1u);
  EXPECT_EQ(protect.objectiveTargets[0].TryGet(),
            scene["Ship/PlayerObjectiveTargets/Untouched"].GetComponent<PlayerObjectiveTarget>());
  // The target found on the ship also has to reach the list of those still to be done, although
  // the objective waits for an external trigger.
  EXPECT_EQ(protect.remainingObjectiveTargets.size(), 1u);
}

TEST(KeepCargoShipPathClearObjective, GrowsUrgentStrictlyInsideItsThresholds) {
  TestScene scene(std::string(kLevel) + R"(
    - name: Ship
      components: [CargoShip]
    - name: Convoy
      components: [PirateAttackMission]
      children:
        - name: Clear
          components:
            - KeepCargoShipPathClearObjective:
                objectiveTargets: [Wreck]
                settings: {cargoShipObjective: true, startPriority: 5, startTrigger: ExternalTrigger,
                           targetRelationship: HighestPrioritySequence}
          children: [{name: Wreck, components: [PlayerObjectiveTarget]}]
  )");
  scene["Convoy"].GetComponent<PirateAttackMission>()->cargoShips.emplace_back(
      scene["Ship"].GetComponent<CargoShip>());
  // Lets the objective take its ship before it is started by hand.
  scene.RunTicks(1);
  auto& clear = *scene["Convoy/Clear"].GetComponent<KeepCargoShipPathClearObjective>();
  clear.StartObjective();
  ASSERT_EQ(clear.state, ObjectiveState::InProgress);
  // The start priority of 5 holds from 1500 to 3000, both ends included. 1499 gives 0, the most
  // urgent since smaller numbers come first, and 3001 gives 10.
  const struct {
    float distance;
    int priority;
  } cases[] = {{1499, 0}, {1500, 5}, {3000, 5}, {3001, 10}};
  for (const auto& c : cases) {
    // The ship has no position in the scene text and stands at the origin, so z is the distance to
    // the wreck.
    scene["Convoy/Clear/Wreck"].SetPosition({0, 0, c.distance});
    scene.RunTicks(1);
    EXPECT_EQ(clear.CurrentPriority(), c.priority) << c.distance;
    // Critical goes together with priority 0, so just the 1499 case reports it.
    EXPECT_EQ(clear.IsCritical(), c.priority == 0) << c.distance;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A ship with its boarding target, its warning zone and the two player targets that watch it.
class DefendShip : public ::testing::Test {
 protected:
  // Ship carries both the CargoShip and the boarding target, so the same path serves the zone, the
  // guard and the StopBoarding target.
  TestScene scene{std::string(kLevel) + R"(
    - name: Ship
      components: [CargoShip, BoardingObjectiveTarget: {objectiveCompletionTime: 20}]
      children:
        - name: PlayerObjectiveTargets
          children:
            - name: StopBoarding
              components: [StopBoardingObjectiveTarget: {aiBoardingObjectiveTarget: /Ship}]
    - name: Zone
      components: [EnemyNearWarning: {boardingObjectiveTarget: /Ship}]
    - name: Guard
      components: [DefendShipObjectiveTarget: {enemyNearWarning: /Zone, cargoship: /Ship}]
    - name: Pirate
  )"};
  DefendShipObjectiveTarget& guard = *scene["Guard"].GetComponent<DefendShipObjectiveTarget>();
  EnemyNearWarning& zone = *scene["Zone"].GetComponent<EnemyNearWarning>();
  BoardingObjectiveTarget& boarding = *scene["Ship"].GetComponent<BoardingObjectiveTarget>();
};

TEST_F(DefendShip, RunsWhilePiratesAreNearAndRatesThoseThatNeverDocked) {
  EXPECT_FLOAT_EQ(guard.scoreRating, 1) << "no pirate yet";
  // An empty zone does not start the guard, however many ticks pass here.
  scene.RunTicks(2);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::NotStarted);
  // The zone's fields are written directly instead of flying pirates in: one is inside now, four
  // came near in all, and one of those docked.
  zone.enemiesWithinZone.emplace_back(&scene["Pirate"]);
  zone.numberOfEnemiesThatCameNear = 4;
  boarding.stats.numberOfPursuersThatDocked = 1;
  scene.RunTicks(1);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::InProgress);
  // The zone emptying is what completes the guard. Three of the four pirates did not dock, so the
  // rating is 1 - 1/4 = 0.75.
  zone.enemiesWithinZone.clear();
  scene.RunTicks(1);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(guard.scoreRating, 0.75f);
}

TEST_F(DefendShip, FailsWhenTheShipIsBoarded) {
  // A pirate in the zone gets the guard going even before the mission is in progress, unlike the
  // StopBoarding target above.
  zone.enemiesWithinZone.emplace_back(&scene["Pirate"]);
  scene.RunTicks(1);
  // The mission state comes first and the in-progress event before the complete one, the order in
  // which a real boarding would run.
  Mission(MissionManager::State::InProgress);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  AIObjectiveTarget::OnAIObjectiveComplete.Raise(&boarding);  // the pirates are aboard
  // Confirms that the events really marked the ship as boarded, so the failure below can be put
  // down to that.
  ASSERT_TRUE(scene["Ship"].GetComponent<CargoShip>()->boardedByPirates());
  // The guard reads the ship's boarded state on its tick, so the failure shows after this one.
  scene.RunTicks(1);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::Failed);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(EscortObjectiveTarget, CompletesWhenTheMissionsContentIsDoneWhileTheShipSails) {
  TestScene scene(std::string(kLevel) + R"(
    - name: Ship
      components: [WaypointAI: {wayPoints: [/WP0, /WP1]}]
    - {name: WP0, position: [0, 0, 0]}
    - {name: WP1, position: [0, 0, 5000]}
    - name: Escort
      components: [EscortObjectiveTarget: {_waypointAI: /Ship, completionType: Custom,
                                           autoStartOnEnroute: true}]
  )");
  auto& ship = *scene["Ship"].GetComponent<WaypointAI>();
  auto& escort = *scene["Escort"].GetComponent<EscortObjectiveTarget>();
  scene.RunTicks(2);
  EXPECT_EQ(escort.objectiveTargetState, ObjectiveState::NotStarted) << "the ship waits";
  // The ship is under way from here, but autoStartOnEnroute is not enough by itself: the mission
  // has to be in progress too.
  ship.state = WaypointAI::State::Enroute;
  scene.RunTicks(2);
  EXPECT_EQ(escort.objectiveTargetState, ObjectiveState::NotStarted) << "the mission waits";
  Mission(MissionManager::State::InProgress);
  scene.RunTicks(2);
  ASSERT_EQ(escort.objectiveTargetState, ObjectiveState::InProgress);
  // The mission's content being done ends the escort while the ship is still on its way to WP1,
  // 5000 units off. Progress is then 1, not the share of the route sailed.
  Mission(MissionManager::State::ContentComplete);
  scene.RunTicks(2);
  EXPECT_EQ(escort.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(escort.progress, 1);
  EXPECT_FLOAT_EQ(escort.scoreRating, 1) << "no speed to judge by: a finished escort rates whole";
}

}  // namespace
}  // namespace game

namespace game {

// The helicopters' lift target, until the enemies' own is in the scenes.
class TestLift : public CargoLiftObjectiveTarget {};
// Registration lets the scene text name TestLift as a component.
REGISTER_COMPONENT(TestLift, AIObjectiveTarget);

namespace {

class ProtectCargo : public ::testing::Test {
 protected:
  // Guard is inactive in the scene text and is switched on after the lift has been given its ship,
  // so the link is in place when the guard wakes.
  void SetUp() override {
    lift.cargoShip = scene["Ship"].GetComponent<CargoShip>();
    scene["Guard"].SetActive(true);
  }
  TestScene scene{std::string(kLevel) + R"(
    - name: Ship
      components: [CargoShip, TestLift]
    - name: Guard
      active: false
      components: [ProtectCargoObjectiveTarget: {aiCargoLiftObjectiveTarget: /Ship,
                                                 completionType: Custom, criticalCargoLevel: 0.5}]
  )"};
  TestLift& lift = *scene["Ship"].GetComponent<TestLift>();
  CargoShip& ship = *scene["Ship"].GetComponent<CargoShip>();
  ProtectCargoObjectiveTarget& guard = *scene["Guard"].GetComponent<ProtectCargoObjectiveTarget>();
};

TEST_F(ProtectCargo, RatesTheCargoLeftAndCompletesWhenTheLiftersGiveUp) {
  EXPECT_FLOAT_EQ(guard.scoreRating, 1);
  // Starts the guard without any mission state being set, unlike the StopBoarding target.
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&lift);
  ASSERT_EQ(guard.objectiveTargetState, ObjectiveState::InProgress);
  // The ship's cargoLevel is a percentage while the rating and criticalCargoLevel are fractions:
  // 40 becomes 0.4, which lies below 0.5 and so is critical.
  ship.cargoLevel = 40;
  scene.RunTicks(2);
  EXPECT_FLOAT_EQ(guard.scoreRating, 0.4f);
  EXPECT_TRUE(guard.IsCritical());
  // The lifters giving up counts as success, even with less than half the cargo left.
  AIObjectiveTarget::OnAIObjectiveAborted.Raise(&lift);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::Completed);
}

TEST_F(ProtectCargo, FailsWhenTheCargoIsLifted) {
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&lift);
  // A finished lift fails the guard and sets its own cargoLevel to 0 at once, without the test
  // touching the ship's level or running a tick.
  AIObjectiveTarget::OnAIObjectiveComplete.Raise(&lift);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::Failed);
  EXPECT_FLOAT_EQ(guard.cargoLevel, 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(CargoShipUntouchedObjectiveTarget, RatesCargoAndHullHalfEach) {
  TestScene scene(std::string(kLevel) + R"(
    - name: Ship
      components: [CargoShip, DestructibleObject: {maxHealthPoints: 100}]
    - name: Untouched
      components: [CargoShipUntouchedObjectiveTarget: {cargoShip: /Ship, destructibleObject: /Ship}]
  )");
  // Cargo at 80 percent gives 0.8 and a hull of 40 out of 100 points gives 0.4. Half of each makes
  // 0.4 + 0.2 = 0.6.
  scene["Ship"].GetComponent<CargoShip>()->cargoLevel = 80;
  scene["Ship"].GetComponent<DestructibleObject>()->currentHealthPoints = 40;
  auto& untouched = *scene["Untouched"].GetComponent<CargoShipUntouchedObjectiveTarget>();
  // The rating is worked out on completion: the target is neither started nor ticked before this
  // call.
  untouched.Completed();
  EXPECT_FLOAT_EQ(untouched.scoreRating, 0.6f);
}

}  // namespace
}  // namespace game
