#pragma once

// Orientations as unit quaternions, and the Euler angles that people author and read. With x
// right, y up and z forward, an Euler triple (pitch x, yaw y, bank z) in degrees is applied bank
// first, then pitch, then yaw: rotation = Ry * Rx * Rz. Read back, each angle lies in 0..360, with
// pitch in 0..90 or 270..360, so a nose-down pitch of 10 degrees reads as 10 and nose-up as 350.
//
// Every function accepts quaternions of any length and hands back unit ones; a zero or missing
// direction gives the identity rather than NaN.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline constexpr glm::quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// The rotation of Euler angles in degrees: z (bank) first, then x (pitch), then y (yaw).
glm::quat FromEuler(glm::vec3 degrees);

/// Euler angles in degrees, each in 0..360, such that FromEuler gives the rotation back. Straight
/// up or down (pitch 90 or 270) the yaw takes all the turn and the bank reads 0.
glm::vec3 ToEuler(glm::quat rotation);

/// The rotation that turns forward (z) onto `forward` and keeps its up as close to `up` as it can.
/// A zero forward gives the identity. A forward along up pitches straight up or down with right
/// kept on x, as the camera of a level craft tilting to look down would.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

/// A rotation of degrees about axis (any length); the identity for a zero axis.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

/// The shortest rotation that turns the direction from onto the direction to. Opposite directions
/// turn half round a fixed perpendicular; a zero vector gives the identity.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

/// The angle in degrees, 0..180, of the smallest rotation from a to b.
float Angle(glm::quat a, glm::quat b);

/// Interpolates along the shortest arc, at constant angular speed; t is clamped to 0..1.
glm::quat Slerp(glm::quat a, glm::quat b, float t);

/// Slerp with t beyond 0..1 carrying on along the same arc.
glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t);

/// Turns from towards to by at most maxDegrees, landing on to exactly. A negative maxDegrees
/// turns away, until the two are half a turn apart.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

}  // namespace engine
