#pragma once

// Where a world point lies on the HUD: the current world camera rig's camera takes it to its
// viewport, and the visible UI rectangle gives it GUI units, origin at the bottom left.

#include <optional>

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace game {

class HudProjection {
 public:
  /// The camera of the screen manager's current world camera rig; null while there is none.
  static engine::Camera* WorldCamera();
  /// The camera of the current player's camera rig, else the first among its object's children.
  static engine::Camera* PlayerCamera();
  /// The world camera, else the player's camera; null while there is neither.
  static engine::Camera* HudCamera();
  /// The point on the HUD; none without a world camera or for a point behind it.
  static std::optional<glm::vec2> ToHud(glm::vec3 world);
};

}  // namespace game
