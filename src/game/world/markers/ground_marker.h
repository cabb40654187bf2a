#pragma once

// A waypoint marker in three parts: a floating part at the player's height (or a set height
// above the ground), a ground part on the surface below, and a pole stretched between them.

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ScaleToFitPositions;

class GroundMarker : public engine::Component {
 public:
  bool dynamicPositioning = false;
  float heightAboveground = 100;  ///< Units, when not matching the player.
  bool matchPlayer = true;
  bool useParentAsPositionAnchor = true;
  glm::vec3 groundOffset{0, 1, 0};
  std::uint32_t raycastMask = 0;  ///< Layer bits of the ground.
  engine::Ref<ScaleToFitPositions> verticalElements;
  engine::Ref<engine::SceneObject> groundElements;

  glm::vec3 floatingElementsPosition() const { return m_floatingElementsPosition; }

  void Initialize();
  void UpdateFloatingElementsPosition();
  void UpdateGroundElementsPosition();
  void UpdateFitOnVertical();

  static void Describe(engine::Type<GroundMarker>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  glm::vec3 GroundPoint() const;

  std::optional<engine::RaycastHit> m_raycastGroundHit;
  glm::vec3 m_floatingElementsPosition{0};
  bool m_initialized = false;
};

}  // namespace game
