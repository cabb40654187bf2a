// The authored gunboat going after a helicopter.

#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/missions/mission_manager.h"

namespace game {
namespace {

// Runs the boat's real template through pathfinding, approach and attack. The boat has no position
// of its own in the scene, so the helicopter lies about 1200 away and the approach gets up to 40
// seconds.
TEST(AttackBoat, ClosesInOnTheHelicopterAndCirclesItAtItsDistance) {
  engine::TestScene scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Heli
  position: [0, 60, 1200]
  components: [AIObjectiveTarget: {completionType: Points}]
- name: Base
- {name: Boat, template: Enemies/Boats/Attack/AttackBoat}
)");
  scene.Build();
  // A flat square at height 0 that holds both the boat and the point below the helicopter. It is
  // baked before the mission starts, so that a path can be found.
  engine::NavigationGraphSettings sea;
  sea.min = {-3000, 0, -3000};
  sea.max = {3000, 0, 3000};
  sea.cellSize = 10;
  engine::Navigation::Get().Bake({sea});
  scene["MissionManager"].GetComponent<MissionManager>()->state = MissionManager::State::InProgress;
  auto* boat = scene["Boat"].GetComponent<AIUnit>();
  boat->finalDestination = &scene["Base"];
  boat->SetMissionObjective(scene["Heli"].GetComponent<AIObjectiveTarget>());
  boat->StartNewMission();

  // Leaves height out, because the helicopter hovers 60 above the water.
  auto flatDistance = [&] {
    const glm::vec3 d = scene["Boat"].position() - scene["Heli"].position();
    return glm::length(glm::vec2(d.x, d.z));
  };
  ASSERT_TRUE(scene.Eventually(40, [&] { return boat->state == AIUnitState::ExecutingObjective; }));
  // Gives the boat time to settle on its circle; a distance from 190 to 310 then passes.
  scene.RunSeconds(15);
  EXPECT_NEAR(flatDistance(), 250, 60) << "it keeps its distance";
  EXPECT_NEAR(scene["Boat"].position().y, 0, 0.01f) << "on the water";
}

}  // namespace
}  // namespace game
