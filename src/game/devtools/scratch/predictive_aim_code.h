#pragma once

// An aiming experiment: each frame it solves where a shot of `bulletVelocity` meets a target
// moving at `targetVelocity`, and logs the time to impact.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PredictiveAimCode : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  glm::vec3 bulletVelocity{1, 1, 1};
  glm::vec3 targetVelocity{0, 1, 0};
  glm::vec3 deltaVector{0};
  glm::vec3 aimSpot{0};
  float timeToImpact = 0;  ///< Seconds; not a number when the shot never meets the target.

  static void Describe(engine::Type<PredictiveAimCode>& type);

 protected:
  void Update() override;
};

}  // namespace game
