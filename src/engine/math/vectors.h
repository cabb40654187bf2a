#pragma once

// Vector operations that glm leaves out and that gameplay code reaches for every tick: safe
// normalising, stepping towards a goal at a capped rate, clamped interpolation, projections and
// turning towards a direction. A vector of length 1e-5 or less has no
// direction: it normalises to zero, and the functions below treat it so.

#include <cmath>
#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Lengths at or below this count as zero when a direction is needed.
inline constexpr float kMinDirectionLength = 1e-5f;

inline float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

/// The unit vector along v, or zero when v is no longer than kMinDirectionLength or is not
/// finite.
glm::vec3 Normalized(glm::vec3 v);
glm::vec2 Normalized(glm::vec2 v);

/// Some unit vector perpendicular to a direction, the same one every time; right for forward,
/// forward for up. Zero for a zero direction.
glm::vec3 AnyPerpendicular(glm::vec3 direction);

/// Steps current towards target by at most maxDistance, landing on target exactly. A negative
/// maxDistance steps away.
float MoveTowards(float current, float target, float maxDistance);
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);

/// a at t = 0, b at t = 1, exactly; t is clamped to 0..1.
float Lerp(float a, float b, float t);
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);

/// As Lerp, with t beyond 0..1 extrapolating.
float LerpUnclamped(float a, float b, float t);
glm::vec2 LerpUnclamped(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 LerpUnclamped(glm::vec3 a, glm::vec3 b, float t);

/// The part of v along onNormal (any length); zero when onNormal has no direction.
glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal);

/// The part of v across a plane through the origin; v itself when the normal has no direction.
glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal);

/// Turns current towards target by at most maxRadiansDelta while its length moves towards
/// target's by at most maxMagnitudeDelta. Opposite vectors turn about a fixed perpendicular; a
/// negative maxRadiansDelta turns away, until the two are opposite. With a zero vector at either
/// end there is nothing to turn, and the vector moves straight towards target instead.
glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadiansDelta,
                        float maxMagnitudeDelta);

}  // namespace engine
