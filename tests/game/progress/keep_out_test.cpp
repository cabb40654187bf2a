/*
 * Checks that the KeepOut detector awards its achievement when the mission's content is complete,
 * pursuers had been assigned to the ship and no enemy came near it. The tests write the mission
 * state and the two counts by hand, run a few ticks and look at the published IDs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/world/ships/enemy_near_warning.h"

namespace game {
namespace {

class KeepOutTest : public ::testing::Test {
 protected:
  KeepOutTest() { DependencyLocator::Register<IMessageService>(messages); }
  void SetUp() override { messages->Subscribe(this, &KeepOutTest::Heard); }
  void TearDown() override { messages->Unsubscribe(this, &KeepOutTest::Heard); }
  void Heard(const AchievementCompletedMessage& message) { heard.push_back(message.ShortID); }
  // Sets the state directly and then runs two ticks so that the components can react before the
  // caller checks anything.
  void Mission(MissionManager::State state) {
    LevelSystems::MissionManager()->state = state;
    scene.RunTicks(2);
  }

  std::shared_ptr<DefaultMessageService> messages = std::make_shared<DefaultMessageService>();
  // The detector is given only the Defend objective. Its Guard target links to the warning zone
  // and the ship, which hold the two counts the tests change, so these references must stay
  // intact.
  engine::TestScene scene{R"(
    - name: LevelSystems
      components: [LevelSystems]
    - name: MissionManager
      components: [MissionManager]
    - name: LevelObjects
      components: [LevelObjectsHierarchy]
    - name: Ship
      components: [CargoShip, BoardingObjectiveTarget]
    - name: Zone
      components: [EnemyNearWarning: {boardingObjectiveTarget: /Ship}]
    - name: Defend
      components: [PlayerObjective: {objectiveTargets: [Guard], settings: {startTrigger: ExternalTrigger}}]
      children:
        - name: Guard
          components: [DefendShipObjectiveTarget: {enemyNearWarning: /Zone, cargoship: /Ship}]
    - name: Detector
      components: [KeepOut: {defendShipObjective: /Defend}]
  )"};
  // Refers into the scene, so it has to be declared after it.
  BoardingObjectiveTarget& boarding = *scene["Ship"].GetComponent<BoardingObjectiveTarget>();
  std::vector<std::string> heard;
};

// Three pursuers were assigned and the zone's count is left untouched. Nothing is published while
// the mission is in progress; the award comes only with ContentComplete.
TEST_F(KeepOutTest, EarnedWhenPiratesWereSentButNoneCameNear) {
  boarding.stats.numberOfPursuersAssignedToTarget = 3;
  Mission(MissionManager::State::InProgress);
  EXPECT_TRUE(heard.empty());
  Mission(MissionManager::State::ContentComplete);
  EXPECT_EQ(heard, std::vector<std::string>{"KeepOut"});
}

// With no pursuers assigned, finishing the mission earns nothing. The second half gives the ship
// three pursuers and the zone one enemy that came near, while the mission stays complete.
TEST_F(KeepOutTest, NotEarnedWhenNoPirateWasSentOrOneCameNear) {
  Mission(MissionManager::State::InProgress);
  Mission(MissionManager::State::ContentComplete);
  EXPECT_TRUE(heard.empty()) << "nobody to keep out";
  boarding.stats.numberOfPursuersAssignedToTarget = 3;
  // Set with no tick after the line above; otherwise the detector could see three pursuers and
  // nobody near, which is the winning case.
  scene["Zone"].GetComponent<EnemyNearWarning>()->numberOfEnemiesThatCameNear = 1;
  scene.RunTicks(2);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game
