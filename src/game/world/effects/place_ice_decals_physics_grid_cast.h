#pragma once

// Lays floating ice along the shores inside its collider: a fine grid of cells over the area,
// a piece of ice wherever a cell's diagonals cross the ground of the chosen layers, and more at
// random if asked. Run by hand while authoring a level.
//
// | operation (by name) | effect                     |
// |---------------------|----------------------------|
// | PlaceICE            | lays the ice over the grid |

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlaceIceDecalsPhysicsGridCast : public engine::Component {
 public:
  float subdivisions = 100;  ///< Cells per side.
  float heightOffset = 1;    ///< Units above the top of the collider's bounds.
  bool placeRandom = false;
  float randomFloatingIceProbability = 0.02f;
  std::uint32_t layerMask = 0;                   ///< Layer bits the diagonals test.
  engine::Ref<engine::SceneObject> DecalPrefab;  ///< A template.
  float minScale = 100;
  float maxScale = 400;

  int prefabsPlaced() const { return m_prefabsPlaced; }

  void PlaceICE();
  void BuildGridPointArray(const engine::Bounds& gridBounds);
  bool AABBCrossLinecast(const engine::Bounds& boundingBox, std::uint32_t mask) const;
  static bool TwoWayLineCast(glm::vec3 start, glm::vec3 end, std::uint32_t mask);
  void PlaceDecalAtGridpoint(const engine::Bounds& gridpoint);
  void PlaceDecal(glm::vec3 worldPos);
  static engine::Bounds CreateGridCell(glm::vec3 worldPos, glm::vec3 size);

  static void Describe(engine::Type<PlaceIceDecalsPhysicsGridCast>& type);

 private:
  int m_prefabsPlaced = 0;
  engine::Ref<engine::SceneObject> m_prefabGroupParent;
  std::vector<engine::Bounds> m_gridPointArray;
};

}  // namespace game
