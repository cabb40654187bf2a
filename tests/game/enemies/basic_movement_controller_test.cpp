/*
 * Follows a BasicMovementController through a whole trip in a formation of one. The skiff has its
 * order for the goal from the start, but first gathers at its place and checks in; once the group
 * is ready it steers for the goal and stops short of it.
 */
#include "game/enemies/movement/basic_movement_controller.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/units/ai_unit.h"

namespace game {
namespace {

TEST(BasicMovementController, GathersAtItsPlaceAndThenSteersStraightAtTheGoal) {
  engine::TestScene scene(R"(
- name: Goal
  position: [0, 0, 800]
- name: Group
  components: [Formation: {positions: [P0]}]
  children: [{name: P0, position: [0, 0, 0], components: [FormationPosition: {role: Leader}]}]
- name: Skiff
  position: [0, 0, -60]
  components:
    - BasicMovementController: {}
    - AIUnit: {speed: 40, stoppingDistance: 100}
)");
  auto* unit = scene["Skiff"].GetComponent<AIUnit>();
  auto* mover = scene["Skiff"].GetComponent<BasicMovementController>();
  auto* group = scene["Group"].GetComponent<Formation>();
  auto* place = scene["Group/P0"].GetComponent<FormationPosition>();
  unit->JoinFormation(group, place);
  // Initialize is not called here, so the place and the state are set by hand to make the skiff
  // gather first.
  place->unitCheckedIn = false;
  group->formationState = FormationState::WaitingForCheckIns;
  mover->MoveTo(&scene["Goal"], 0, 0, true, false);
  ASSERT_TRUE(mover->isEnroute());

  ASSERT_TRUE(scene.Eventually(3, [&] { return place->unitCheckedIn; }));
  EXPECT_LT(glm::distance(scene["Skiff"].position(), glm::vec3(0)), 2 + 1);
  ASSERT_TRUE(scene.Eventually(1, [&] { return group->formationState == FormationState::Ready; }));

  ASSERT_TRUE(scene.Eventually(25, [&] { return mover->hasReachedDestination; }));
  EXPECT_FALSE(mover->isEnroute());
  // The goal is at 800 and the stopping distance is 100, so the skiff halts near 700.
  EXPECT_NEAR(glm::distance(scene["Skiff"].position(), glm::vec3(0, 0, 800)), 100, 3);
  EXPECT_TRUE(mover->lastReachedWaypoint.Peek() == nullptr) << "only the formation mover sets it";
}

}  // namespace
}  // namespace game
