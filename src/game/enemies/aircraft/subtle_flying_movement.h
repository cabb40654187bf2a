#pragma once

// A gentle bob of position and rotation for flying objects, on top of whatever moves them. It
// removes the offset it added in the last frame before adding the new one, so other movement is
// not disturbed. The phase advances per frame, not per second, as the bob was tuned that way.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace game {

class SubtleFlyingMovement : public engine::Component {
 public:
  float movementMultiplier = 1;  ///< Scales both offsets; at 0.01 or below the object settles.
  bool enableMovement = true;
  bool enableRotation = true;
  glm::vec3 movementAmount{0};  ///< Units.
  float movementFrequency = 0;  ///< Degrees of phase per frame.
  glm::vec3 rotationAmount{0};  ///< Degrees.
  float rotationFrequency = 0;  ///< Degrees of phase per frame.
  int movementCounter = 0;
  int rotationCounter = 0;
  glm::vec3 subtleMovement{0};  ///< The position offset applied in the last frame.
  glm::vec3 subtleRotation{0};  ///< The Euler offset, degrees, applied in the last frame.
  bool randomizeStartPos = true;

  static void Describe(engine::Type<SubtleFlyingMovement>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void MovementStep(float frameTime);
  void RotationStep(float frameTime);

  glm::quat _startRotation{1, 0, 0, 0};
};

}  // namespace game
