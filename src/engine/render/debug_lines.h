#pragma once

// Coloured lines and boxes that stay for a while, for developers to see what the game thinks:
// a path, a sensor's reach, a bounding box. They are depth-tested, last for `seconds` of game time
// (0: one picture) and cost nothing when none are asked for. Only a build with the developer tools
// draws them; the game that players get keeps and expires them all the same, unseen.

#include <vector>

#include <glm/glm.hpp>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace engine {

class DebugLines {
 public:
  static void Line(glm::vec3 from, glm::vec3 to, Color color = Color::white, float seconds = 0);
  static void Box(const Bounds& box, Color color = Color::white, float seconds = 0);
  static std::size_t count();
  static void Clear();

  /// Drops lines whose time has run out (at the end of each tick); a line of 0 seconds survives
  /// until it has been drawn once.
  static void Expire(double gameTime);
  struct Entry {
    glm::vec3 from;
    glm::vec3 to;
    glm::vec4 color;
    double until;
    bool drawn;
  };
  static std::vector<Entry>& entries();
};

}  // namespace engine
