/*
 * Builds one ribbon segment as two triangles that face the eye. The width is laid along a
 * direction perpendicular to both the segment and the line from its middle to the eye.
 */
#include "engine/render/world_vertex.h"

namespace engine {

void AppendRibbon(std::vector<WorldVertex>& out, glm::vec3 a, glm::vec3 b, float widthA,
                  float widthB, glm::vec4 colorA, glm::vec4 colorB, glm::vec3 eye, float uA,
                  float uB) {
  const glm::vec3 along = b - a;
  const glm::vec3 toEye = eye - (a + b) * 0.5f;
  glm::vec3 side = glm::cross(along, toEye);
  const float length = glm::length(side);
  // Zero when a and b coincide or the eye is in line with them; no sideways direction exists then,
  // so nothing is appended.
  if (length < 1e-6f) return;
  side /= length;
  const glm::vec3 a0 = a - side * (widthA * 0.5f);
  const glm::vec3 a1 = a + side * (widthA * 0.5f);
  const glm::vec3 b0 = b - side * (widthB * 0.5f);
  const glm::vec3 b1 = b + side * (widthB * 0.5f);
  out.push_back({a0, colorA, {0, uA}});
  out.push_back({b0, colorB, {0, uB}});
  out.push_back({b1, colorB, {1, uB}});
  out.push_back({a0, colorA, {0, uA}});
  out.push_back({b1, colorB, {1, uB}});
  out.push_back({a1, colorA, {1, uA}});
}

}  // namespace engine
