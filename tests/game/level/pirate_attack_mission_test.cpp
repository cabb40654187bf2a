// The convoy mission: its ships, found at set-up after the authored ones, and the convoy's
// cargo level as play goes on.

#include "game/level/missions/pirate_attack_mission.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/world/ships/cargo_ship.h"
#include "level_scene_text.h"

namespace game {

namespace {

using engine::TestScene;

// Builds a two-ship convoy beside a mission manager and checks the mission's ship list, cargo
// average and empty flag, at set-up and during play. The constructor gives the ships cargo of 80
// and 40 before the level is set up, so a test can still empty or board a ship first. SetUpLevel
// then lets the level become ready, and the tests about play call StartLevel after it.
class PirateAttackMissionTest : public ::testing::Test {
 protected:
  PirateAttackMissionTest()
      : scene(testing::LevelSceneText(R"(
    - name: MissionManager
      components: [MissionManager, PirateAttackMission]
)") + R"(
- name: Convoy
  children:
    - {name: Lead, components: [CargoShip]}
    - {name: Second, components: [CargoShip]}
)") {
    scene.Build();
    ship("Lead").cargoLevel = 80;
    ship("Second").cargoLevel = 40;
  }
  // Pirates have taken the ship: its stop-boarding objective has failed.
  void Board(const char* name) {
    // Call this before SetUpLevel if the first cargo reading should already leave the ship's cargo
    // out.
    auto& target = scene[std::string("Convoy/") + name].AddComponent<StopBoardingObjectiveTarget>();
    target.objectiveTargetState = ObjectiveState::Failed;
    ship(name)._stopBoardingObjectiveTarget = &target;
  }
  // Set-up finds the ships; `authored` are listed by the level before that.
  void SetUpLevel(std::initializer_list<const char*> authored) {
    for (const char* name : authored) mission().cargoShips.emplace_back(&ship(name));
    // The list has to be filled before this flag lets set-up go on. A failed ASSERT below leaves
    // only this helper, and the test body runs on.
    LevelSystems::isReady = true;
    ASSERT_TRUE(scene.Eventually(1, [&] { return level().levelState == LevelState::LevelReady; }));
  }
  CargoShip& ship(const char* name) {
    return *scene[std::string("Convoy/") + name].GetComponent<CargoShip>();
  }
  PirateAttackMission& mission() {
    return *scene["LevelSystems/MissionManager"].GetComponent<PirateAttackMission>();
  }
  LevelManager& level() { return *LevelSystems::LevelManager(); }

  TestScene scene;
};

TEST_F(PirateAttackMissionTest, ListsEachShipOnceLeadFirstAndAveragesTheirCargo) {
  // Lead is listed by hand and then found again by set-up, so a size of 2 shows that it is not
  // added twice.
  SetUpLevel({"Lead"});
  ASSERT_EQ(mission().cargoShips.size(), 2u);
  EXPECT_EQ(mission().cargoShips[0].TryGet(), &ship("Lead"));
  EXPECT_EQ(mission().cargoShips[1].TryGet(), &ship("Second"));
  // (80 + 40) / 2 = 60.
  EXPECT_FLOAT_EQ(mission().currentCargoLevel, 60);
  EXPECT_EQ(mission()._cargoShipsWithCargo.size(), 2u);
  EXPECT_FALSE(mission().allCargoShipsEmpty);
}

TEST_F(PirateAttackMissionTest, ABoardedShipCountsAsHavingNoCargo) {
  Board("Second");
  SetUpLevel({});
  // Second's 40 counts as 0, but the ship still divides the sum: (80 + 0) / 2 = 40, not 80.
  EXPECT_FLOAT_EQ(mission().currentCargoLevel, 40);
  ASSERT_EQ(mission()._cargoShipsWithCargo.size(), 1u);
  EXPECT_EQ(mission()._cargoShipsWithCargo[0].TryGet(), &ship("Lead"));
}

TEST_F(PirateAttackMissionTest, SaysSoWhenEveryShipIsEmptyAtTheStartAndPlaysOn) {
  ship("Lead").cargoLevel = 0;
  ship("Second").cargoLevel = 0;
  // Announced before set-up, because the message is logged while the level gets ready.
  engine::ExpectErrorLog("PirateattackMission : all cargo ships empty at start");
  SetUpLevel({});
  EXPECT_TRUE(mission().allCargoShipsEmpty);
  level().StartLevel();
  EXPECT_EQ(level().levelState, LevelState::Ingame);
}

TEST_F(PirateAttackMissionTest, DuringPlayLostShipsLeaveTheListAndTheCargoLevelFollows) {
  SetUpLevel({});
  level().StartLevel();
  ship("Lead").cargoLevel = 50;  // crates lifted
  scene.RunTicks(1);
  // (50 + 40) / 2 = 45, read again from the ships during play.
  EXPECT_FLOAT_EQ(mission().currentCargoLevel, 45);

  scene["Convoy/Second"].Destroy();
  scene.RunTicks(2);
  ASSERT_EQ(mission().cargoShips.size(), 1u);
  // Second has left the list, yet the average is still taken over the two ships of the start: (50
  // + 0) / 2 = 25. Dividing by the one ship left would give 50.
  EXPECT_FLOAT_EQ(mission().currentCargoLevel, 25) << "a sunk ship carries nothing";

  // Switching a ship off takes it out of the list just as destroying it does.
  scene["Convoy/Lead"].SetActive(false);
  scene.RunTicks(1);
  EXPECT_TRUE(mission().cargoShips.empty());
  EXPECT_FLOAT_EQ(mission().currentCargoLevel, 0);
}

}  // namespace
}  // namespace game
