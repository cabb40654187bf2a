#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/kinds/keep_cargo_ship_path_clear_objective.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

// A convoy and a ship whose lists the tests fill, as the level's set-up does.
class TestConvoy : public PirateAttackMission {};
REGISTER_COMPONENT(TestConvoy, Mission);
class TestShip : public CargoShip {};
REGISTER_COMPONENT(TestShip, engine::Component);

namespace {

using engine::TestScene;

constexpr const char* kLevel = R"(
    - name: LevelSystems
      components: [LevelSystems]
    - name: MissionManager
      components: [MissionManager]
    - name: LevelObjects
      components: [LevelObjectsHierarchy]
)";

void Mission(MissionManager::State state) { LevelSystems::MissionManager()->state = state; }

class StopBoarding : public ::testing::Test {
 protected:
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
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::NotStarted);
  Mission(MissionManager::State::InProgress);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&other);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::NotStarted);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::InProgress);
}

TEST_F(StopBoarding, RatesTheTimeLeftAndFailsWhenThePiratesBoard) {
  Mission(MissionManager::State::InProgress);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&boarding);
  std::string header;
  guard.OnHeaderTextUpdated.Add([&](const std::string& text) { header = text; });
  boarding.currentTime = 10;
  scene.RunSeconds(1);
  EXPECT_NEAR(guard.scoreRating, 0.5f, 0.01f);
  EXPECT_EQ(header, "\n0:10");
  EXPECT_FALSE(guard.IsCritical());
  boarding.currentTime = 4;
  scene.RunTicks(2);
  EXPECT_TRUE(guard.IsCritical());

  AIObjectiveTarget::OnAIObjectiveComplete.Raise(&other);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::InProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Raise(&boarding);
  EXPECT_EQ(guard.objectiveTargetState, ObjectiveState::Failed);
}

TEST(CargoShipObjective, TakesUpItsTargetsOnceItsShipIsListed) {
  TestScene scene(std::string(kLevel) + R"(
    - name: Ship
      components: [TestShip]
    - name: Convoy
      components: [TestConvoy]
      children:
        - name: Escort
          components:
            - PlayerObjective:
                objectiveTargets: [T]
                settings: {cargoShipObjective: true, targetRelationship: ExclusiveSingleTarget}
          children: [{name: T, components: [PlayerObjectiveTarget]}]
  )");
  auto& escort = *scene["Convoy/Escort"].GetComponent<PlayerObjective>();
  scene.RunTicks(2);
  EXPECT_EQ(escort.state, ObjectiveState::NotStarted) << "no ship, no start";
  scene["Convoy"].GetComponent<TestConvoy>()->cargoShips.emplace_back(
      scene["Ship"].GetComponent<TestShip>());
  scene.RunTicks(1);
  EXPECT_EQ(escort.cargoShip.TryGet(), scene["Ship"].GetComponent<TestShip>());
  EXPECT_EQ(escort.state, ObjectiveState::InProgress);
}

TEST(KeepCargoShipPathClearObjective, GrowsUrgentStrictlyInsideItsThresholds) {
  TestScene scene(std::string(kLevel) + R"(
    - name: Ship
      components: [TestShip]
    - name: Convoy
      components: [TestConvoy]
      children:
        - name: Clear
          components:
            - KeepCargoShipPathClearObjective:
                objectiveTargets: [Wreck]
                settings: {cargoShipObjective: true, startPriority: 5, startTrigger: ExternalTrigger,
                           targetRelationship: HighestPrioritySequence}
          children: [{name: Wreck, components: [PlayerObjectiveTarget]}]
  )");
  scene["Convoy"].GetComponent<TestConvoy>()->cargoShips.emplace_back(
      scene["Ship"].GetComponent<TestShip>());
  scene.RunTicks(1);
  auto& clear = *scene["Convoy/Clear"].GetComponent<KeepCargoShipPathClearObjective>();
  clear.StartObjective();
  ASSERT_EQ(clear.state, ObjectiveState::InProgress);
  const struct {
    float distance;
    int priority;
  } cases[] = {{1499, 0}, {1500, 5}, {3000, 5}, {3001, 10}};
  for (const auto& c : cases) {
    scene["Convoy/Clear/Wreck"].SetPosition({0, 0, c.distance});
    scene.RunTicks(1);
    EXPECT_EQ(clear.CurrentPriority(), c.priority) << c.distance;
    EXPECT_EQ(clear.IsCritical(), c.priority == 0) << c.distance;
  }
}

}  // namespace
}  // namespace game
