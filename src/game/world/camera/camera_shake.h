#pragma once

// Jitters the local pose of the object that carries it (a rig's camera): toward a random target
// drawn afresh a few times a second, with a magnitude that decays or, while continuous, holds.
// The shake reads the logic generator, since aiming reads the camera.
//
// | operation (by name) | effect                                         |
// |---------------------|------------------------------------------------|
// | ShakeOnce           | one decaying shake unless one runs             |
// | ShakeContinuous     | a shake that holds until stopped               |
// | StopShake           | lets a continuous shake decay                  |
// | ResetComponent      | back to the rest pose, every routine stopped   |

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class CameraShake : public engine::Component {
 public:
  bool shakeInProgress = false;
  float dynamicShakeMultiplier = 1;  ///< Scales the targets; written by the low-flying shake.
  bool isContinuous = false;
  float duration = 1;              ///< Seconds for `startMagnitude` to decay.
  float frequence = 5;             ///< New targets per second; also scales the turning speed.
  float lerpValue = 0;             ///< Share of the way to the position target per frame.
  float maxRotationDeviation = 0;  ///< Degrees.
  float maxPositionOffset = 0;     ///< World units.
  bool enablePositonShake = false;
  bool enableRotationShake = false;
  glm::vec3 originPosition{0};  ///< The rest pose, local.
  glm::quat originRotation{1, 0, 0, 0};
  float startMagnitude = 1;

  float currentMagnitude() const { return _currentMagnitude; }

  void ShakeOnce();
  /// Replaces magnitude and fall-off (a running shake goes on with them); the multiplier goes
  /// back to 1.
  void ShakeOnce(float newMagnitude, float newDuration);
  void ShakeContinuous(float newMagnitude);
  void ShakeContinuous();
  /// The fall-off becomes `duration`, in magnitude per second.
  void StopShake();
  void ResetComponent();
  void StoreInitialValues();
  void RestoreInitialValues();

  static void Describe(engine::Type<CameraShake>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine UpdateShake();
  engine::Routine UpdateShakeAttributes();
  engine::Routine UpdateContinuousShake();
  void ShakeStep();

  float _currentMagnitude = 0;
  glm::vec3 positionShake{0};
  glm::quat rotationShake{1, 0, 0, 0};
  float _currentFallOff = 0;  // magnitude per second
};

}  // namespace game
