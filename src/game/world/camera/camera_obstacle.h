#pragma once

// Boxes that the player's camera keeps out of although nothing else meets them: the parts of a
// ship that stand above her hull's collider (her bridge, the stacks on her deck), which the
// helicopter and the rounds pass as they always have. The camera's clearance finds the enabled
// obstacles through `all()`, in the order they were enabled.

#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace game {

struct CameraObstacleBox {
  glm::vec3 center{0};  ///< In the obstacle's object frame.
  glm::vec3 size{1};    ///< Full size along the object's axes, before its scale.

  static void Describe(engine::Type<CameraObstacleBox>& type);
};

class CameraObstacle : public engine::Component {
 public:
  std::vector<CameraObstacleBox> boxes;

  /// The enabled obstacles on active objects.
  static std::span<CameraObstacle* const> all();

  /// How far along the line from `from` to `to` a sphere of `radius` first touches one of the
  /// boxes, in world units; none when it never does. A box that the sphere starts in does not
  /// count, as a camera that is already inside something is not pushed about by it.
  std::optional<float> Sweep(glm::vec3 from, glm::vec3 to, float radius) const;

  static void Describe(engine::Type<CameraObstacle>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
