#pragma once

// A tilt stick: tilting the phone (or the remote) turns the gravity direction, and each turn
// moves the stick by the degrees turned about the device's right and up axes. Small trembles
// below the threshold do not move it.

#include <glm/glm.hpp>

#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class AngleAxisAccelerometer : public QLDualAxisInputDevice {
 public:
  float threshold = 0.1f;  ///< Degrees a step below which a turn is ignored.
  glm::vec3 m_currentAcceleration{0};
  glm::vec3 m_previousAcceleration{0};
  glm::vec2 m_deltaInput{0};
  glm::vec2 m_currentInput{0};
  glm::vec2 m_targetInput{0};

  void Initialize() override;
  void ResetInputDevice() override;
  /// One physics step with this gravity direction.
  void Track(glm::vec3 gravity);

  static void Describe(engine::Type<AngleAxisAccelerometer>& type);

 protected:
  void Start() override;
  void PhysicsStep() override;
};

/// The TV remote's tilt stick: the same as the phone's.
class AppleTVRemoteAim : public AngleAxisAccelerometer {
 public:
  static void Describe(engine::Type<AppleTVRemoteAim>& type);
};

}  // namespace game
