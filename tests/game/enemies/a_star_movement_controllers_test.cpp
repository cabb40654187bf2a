/*
 * Sends a boat across open water to a buoy with each of three movement controllers in turn, and
 * checks where it stops and what it reports on arrival. A shared fixture splices the controller
 * under test into the scene, bakes a navigation graph for the sea and hands out the boat's mover
 * by its base type, so the tests drive all three through the same calls. The world has to be built
 * and baked before MoveTo is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/navigation/navigation.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/movement/a_star_movement_controller.h"
#include "game/enemies/movement/a_star_movement_controller_2.h"
#include "game/enemies/movement/a_star_route_movement_controller.h"
#include "game/enemies/units/ai_unit.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A boat with the given controller on open water, and a buoy ahead of it facing +z.
struct Open {
  // The controller's text becomes one item in the boat's component list, so it must be a single
  // line of the form "Name: {fields}".
  explicit Open(const std::string& controller)
      : scene(R"(
- name: Buoy
  position: [0, 0, 600]
- name: Group
  components: [Formation: {positions: [P0]}]
  children: [{name: P0, components: [FormationPosition: {role: Leader}]}]
- name: Boat
  position: [0, 0, -40]
  components:
    - )" + controller +
              R"(
    - CustomPathFollower: {enabled: false}
    - AIUnit: {speed: 60, stoppingDistance: 20, restrictTo2D: true}
)") {
    scene.Build();
    // The graph spans 4000 by 4000 in cells of 10, or 400 cells a side. That leaves ample water
    // around the boat at z = -40, the buoy at z = 600 and the point 250 to its side.
    engine::NavigationGraphSettings sea;
    sea.min = {-2000, 0, -2000};
    sea.max = {2000, 0, 2000};
    sea.cellSize = 10;
    engine::Navigation::Get().Bake({sea});
    boat = &scene["Boat"];
    mover = boat->GetComponent<AIUnitMovementController>();
  }
  TestScene scene;
  SceneObject* boat = nullptr;
  AIUnitMovementController* mover = nullptr;
};

TEST(AStarMovementController, ComesAlongsideItsTargetButArrivesOnlyAtTheTargetItself) {
  Open open("AStarMovementController: {}");
  open.mover->MoveTo(&open.scene["Buoy"], 60, 10, false, false);
  // The straight way is about 687 units, the root of 250 squared plus 640 squared. At 60 a second
  // that takes some 11.5 seconds, well inside the 20 allowed.
  ASSERT_TRUE(open.scene.Eventually(20, [&] {
    return glm::distance(open.boat->position(), glm::vec3(-250, 0, 600)) < 3;
  })) << "250 to the buoy's left";
  EXPECT_FALSE(open.mover->hasReachedDestination);
  // The buoy is brought to 3 units from the boat, inside the stopping distance of 10, so arrival
  // has to follow almost at once without any further sailing.
  open.scene["Buoy"].SetPosition(open.boat->position() + glm::vec3(0, 0, 3));
  EXPECT_TRUE(open.scene.Eventually(0.1f, [&] { return open.mover->hasReachedDestination; }));
  EXPECT_FALSE(open.mover->isEnroute());
}

TEST(AStarRouteMovementController, ArrivesWithoutEverNamingTheWaypointItReached) {
  Open open("AStarRouteMovementController: {}");
  open.mover->MoveTo(&open.scene["Buoy"], 60, 10, false, false);
  EXPECT_TRUE(open.scene.Eventually(20, [&] { return open.mover->hasReachedDestination; }));
  EXPECT_NEAR(glm::distance(open.boat->position(), glm::vec3(0, 0, 600)), 10, 1);
  EXPECT_TRUE(open.mover->lastReachedWaypoint.Peek() == nullptr);
}

TEST(AStarMovementController2, GathersAtItsPlaceThenLeadsTheFormationToTheTarget) {
  Open open("AStarMovementController2: {formationPositionStoppingThreshold: 2}");
  auto* unit = open.boat->GetComponent<AIUnit>();
  auto* group = open.scene["Group"].GetComponent<Formation>();
  // The unit takes its place before the formation is initialised and before the move is ordered.
  // The wait for Ready below depends on that place being filled.
  unit->JoinFormation(group, open.scene["Group/P0"].GetComponent<FormationPosition>());
  group->Initialize();
  open.mover->MoveTo(&open.scene["Buoy"], 60, 20, true, false);
  ASSERT_TRUE(open.scene.Eventually(5, [&] {
    return group->formationState == FormationState::Ready;
  })) << "checked in at its place";
  ASSERT_TRUE(open.scene.Eventually(20, [&] { return open.mover->hasReachedDestination; }));
  EXPECT_TRUE(group->hasReachedDestiantion);
  EXPECT_NEAR(glm::distance(open.boat->position(), glm::vec3(0, 0, 600)), 20, 1);
  EXPECT_NEAR(glm::distance(open.scene["Group"].position(), open.boat->position()), 0, 1)
      << "the formation goes with its leader";
}

}  // namespace
}  // namespace game
