#pragma once

// A vertex of the geometry that effects build anew for each picture (particles, trails, lines,
// wakes): a world position, a colour and texture coordinates. Three make a triangle.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct WorldVertex {
  glm::vec3 position;
  glm::vec4 color;
  glm::vec2 uv;
};

/// Appends a camera-facing ribbon segment from a to b, `width` wide at each end.
void AppendRibbon(std::vector<WorldVertex>& out, glm::vec3 a, glm::vec3 b, float widthA,
                  float widthB, glm::vec4 colorA, glm::vec4 colorB, glm::vec3 eye, float uA,
                  float uB);

}  // namespace engine
