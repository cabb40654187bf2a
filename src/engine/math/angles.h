#pragma once

// Angles in degrees, the unit of everything a person authors or reads back: headings, pitch and
// bank of the helicopter, turret traverse.

#include <glm/vec3.hpp>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

/// Wraps t into 0..length (length excluded), also for negative t. A length of zero or less has
/// no cycle and gives 0.
float Repeat(float t, float length);

/// Goes from 0 up to length and back down as t grows; for looping patrols and bobbing.
float PingPong(float t, float length);

/// The same angle in 0..360 degrees (360 itself excluded). NaN stays NaN.
float NormalizeAngle360(float degrees);

/// The angle between two directions in degrees, 0..180; 0 when either has no direction.
float Angle(glm::vec3 from, glm::vec3 to);

}  // namespace engine
