#pragma once

// The phone's or remote's motion sensors as the tilt devices read them: the smoothed gravity
// direction, the raw acceleration (in g) and the gyroscope's attitude as Euler degrees. Without
// sensors they read as a device lying still, screen up.

#include <glm/glm.hpp>

namespace game {

struct MotionSensors {
  static glm::vec3 gravity();
  static glm::vec3 acceleration();
  /// Euler angles in degrees, each in 0..360.
  static glm::vec3 attitudeDegrees();
  /// Degrees between two directions; 0 when either is (nearly) zero.
  static float Angle(glm::vec3 a, glm::vec3 b);
};

}  // namespace game
