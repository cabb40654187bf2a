#pragma once

// A cone experiment: it keeps `objectToClamp` at `radius` from itself, in the direction of
// `objectToTrack` held within `clampAngle` degrees of its forward axis.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ClampVectorTest : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> objectToTrack;
  engine::Ref<engine::SceneObject> objectToClamp;
  float clampAngle = 25;  ///< Degrees.
  float radius = 5;       ///< Units.

  /// `rotation` turned back towards `reference` until it is at most `maxAngle` degrees from it.
  static glm::quat ClampQuaternionAngle(glm::quat rotation, glm::quat reference, float maxAngle);

  static void Describe(engine::Type<ClampVectorTest>& type);

 protected:
  void Update() override;
};

}  // namespace game
