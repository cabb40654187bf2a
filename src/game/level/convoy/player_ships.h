#pragma once

// The player's fleet: the friendly ships of the convoy, kept on the object "Convoy". Besides
// the authored list it offers a level's author a way to fill it: ships drawn from templates,
// placed at random in a circle on the water without overlapping and named by their place, and a
// fleet size that grows with the level's place in the catalogue.

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerShips : public engine::Component {
 public:
  bool debug = false;
  glm::vec3 centerPoint{0};  ///< Centre of the placement circle, in the world.
  int maxNumberOfShips = 0;
  int minNumberOfShips = 0;
  float radius = 1;      ///< Units.
  glm::vec3 padding{0};  ///< Extra clearance between ships, per axis.
  int maxNumberOfAttemptsToPlace = 0;
  std::vector<engine::Ref<engine::SceneObject>> playerShipPrefabs;
  std::vector<engine::Ref<engine::SceneObject>> playerShips;
  int _passesNeededToPlace = 0;

  /// The fleet size for the current level: 1, 2, 3 and 5 for each ten levels, then none.
  static int ProceduralGeneratedShipCount();

  void SpawnNewShips(int numberOfShips);
  void SpawnShips(int numberOfShips);
  void DestroyShips();
  /// Drops destroyed and switched-off ships from the list.
  void Refresh();
  engine::SceneObject* PlaceShip();
  glm::vec3 GenerateRandomPosition();
  /// Whether `newShip`'s padded footprint stays clear of every listed ship.
  bool TestForOverLap(const engine::SceneObject& newShip) const;

  static void Describe(engine::Type<PlayerShips>& type);
};

}  // namespace game
