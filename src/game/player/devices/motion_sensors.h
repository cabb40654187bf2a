#pragma once

// The phone's or remote's motion sensors as the tilt devices read them: the smoothed gravity
// direction, the raw acceleration (in g) and the gyroscope's attitude as Euler degrees. Without
// sensors they read as a device lying still, screen up. A desktop has no such sensors, so a
// stand-in can take their place: a developer's rig, or a test that tilts and shakes the device.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

/// One reading of the sensors.
struct MotionReading {
  glm::vec3 gravity{0, -1, 0};       ///< In g, quick changes smoothed away.
  glm::vec3 acceleration{0, -1, 0};  ///< In g.
  glm::quat attitude{1, 0, 0, 0};    ///< Turned from the start.
};

struct MotionSensors {
  static glm::vec3 gravity();
  static glm::vec3 acceleration();
  /// Euler angles in degrees, each in 0..360.
  static glm::vec3 attitudeDegrees();
  /// Degrees between two directions; 0 when either is (nearly) zero.
  static float Angle(glm::vec3 a, glm::vec3 b);

  /// While set, every reading comes from `standIn` instead of the engine's input; an empty
  /// function gives the sensors back.
  static void SetStandIn(std::function<MotionReading()> standIn);
};

}  // namespace game
