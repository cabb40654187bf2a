/*
 * Reduces each way of describing a plane to a unit normal and an offset, so a distance query is
 * one dot product and one addition.
 */
#include "engine/math/plane.h"

#include <glm/geometric.hpp>

#include "engine/math/vectors.h"

namespace engine {

// Relies on normal being declared first: distance is computed from the already normalised member.
Plane::Plane(glm::vec3 inNormal, glm::vec3 point)
    : normal(Normalized(inNormal)), distance(-glm::dot(normal, point)) {}

Plane::Plane(glm::vec3 inNormal, float distance)
    : normal(Normalized(inNormal)), distance(distance) {}

Plane::Plane(glm::vec3 a, glm::vec3 b, glm::vec3 c)
    : normal(Normalized(glm::cross(b - a, c - a))), distance(-glm::dot(normal, a)) {}

float Plane::GetDistanceToPoint(glm::vec3 point) const {
  return glm::dot(normal, point) + distance;
}

}  // namespace engine
