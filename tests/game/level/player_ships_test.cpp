// The convoy's fleet: placing ships without overlap and naming them by their place.

#include "game/level/convoy/player_ships.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"

namespace game {
namespace {

using engine::TestScene;

// Spawns freighters from a template around a convoy object and checks how many are kept, their
// names, their parent and their distance. Each ship gets a single attempt at a free spot, so the
// first test accepts one to three ships and not exactly three.
class PlayerShipsTest : public ::testing::Test {
 protected:
  PlayerShipsTest()
      : scene(R"(
name: Convoy
components: [PlayerShips: {playerShipPrefabs: [{template: Freighter}], maxNumberOfAttemptsToPlace: 1}]
)") {
    scene.AddTemplate("Freighter", R"(
name: Freighter
children:
  - {name: Collision, components: [BoxCollider: {size: [10, 4, 30]}]}
)");
    scene.Build();
  }
  PlayerShips& fleet() { return *scene["Convoy"].GetComponent<PlayerShips>(); }

  TestScene scene;
};

TEST_F(PlayerShipsTest, PlacesShipsInTheCircleAndNamesThemByTheirPlace) {
  fleet().radius = 1000;
  fleet().maxNumberOfAttemptsToPlace = 1;
  fleet().SpawnShips(3);
  ASSERT_LE(fleet().playerShips.size(), 3u);
  ASSERT_GE(fleet().playerShips.size(), 1u) << "the first ship always fits";
  for (std::size_t i = 0; i < fleet().playerShips.size(); ++i) {
    const engine::SceneObject& ship = *fleet().playerShips[i];
    EXPECT_EQ(ship.name(), "Player Ship Nr " + std::to_string(i));
    EXPECT_EQ(ship.parent(), &scene["Convoy"]);
    // Only x and z count towards the distance; the extra 0.01 allows for rounding at the rim.
    EXPECT_LE(glm::length(glm::vec2(ship.position().x, ship.position().z)), 1000.01f);
  }
}

TEST_F(PlayerShipsTest, AShipThatWouldTouchAnotherIsNotPlaced) {
  fleet().radius = 0;  // every ship on the same spot
  fleet().SpawnShips(3);
  // The first ship has nothing to touch; the other two fall on its box and use up their one
  // attempt.
  EXPECT_EQ(fleet().playerShips.size(), 1u);

  fleet().maxNumberOfAttemptsToPlace = 0;  // no test made: nothing is placed
  fleet().SpawnNewShips(1);
  // Empty also means that the ship from the earlier call is gone: SpawnNewShips replaces the fleet
  // and does not add to it.
  EXPECT_TRUE(fleet().playerShips.empty());
}

}  // namespace
}  // namespace game
