#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/enemies/boats/chase_player_objective.h"
#include "game/enemies/targets/ai_objective_target.h"

namespace game {
namespace {

using engine::TestScene;

// The player hovers over the origin; an attack boat lies 100 units east of it.
constexpr const char* kChase = R"(
- name: Player
  position: [0, 60, 0]
  components: [AIObjectiveTarget: {completionType: Points}]
- name: Boat
  position: [100, 0, 0]
  components:
    - ChasePlayerObjective: {stayOnRadius: 50, speedWhileAttacking: 75, attackAim: /Aim, freeLineOfMovmentLayerMask: 16}
- name: Aim
- name: Ice
  layer: 4
  position: [75, 0, 0]
  components: [BoxCollider: {size: [4, 20, 6]}]
)";

TEST(ChasePlayerObjective, AimsAtTheNearestPointOfItsCircleOrPastWhatStandsInTheWay) {
  TestScene scene(kChase);
  auto& chase = *scene["Boat"].GetComponent<ChasePlayerObjective>();
  scene["Player"].GetComponent<AIObjectiveTarget>()->AssignTargetToObjective(&chase);
  scene["Ice"].SetActive(false);
  chase.Execute();
  EXPECT_EQ(chase.unitObjectiveState, ObjectiveState::InProgress);
  scene.RunTicks(2);
  const glm::vec3 clear = scene["Aim"].position();
  EXPECT_NEAR(clear.x, 50, 1e-3f);
  EXPECT_NEAR(clear.y, 0, 1e-3f);
  EXPECT_NEAR(clear.z, 0, 1e-3f);

  // Ice between the boat and its circle: the aim jumps twice the ice's depth past its face.
  scene["Ice"].SetActive(true);
  scene.RunTicks(2);
  EXPECT_NEAR(scene["Aim"].position().x, 77 - 12, 1e-2f);

  scene["Boat"].SetActive(false);
  EXPECT_EQ(chase.unitObjectiveState, ObjectiveState::NotStarted);
}

}  // namespace
}  // namespace game
