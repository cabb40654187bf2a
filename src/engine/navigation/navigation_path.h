#pragma once

// The answer to a path request: the corners to steer through, straightened, at the graph's
// height, ending exactly at the goal (or at the reachable point nearest to it).

#include <glm/vec3.hpp>
#include <vector>

namespace engine {

struct NavigationPath {
  bool found = false;    ///< False when no graph was chosen or the start is off every graph.
  bool partial = false;  ///< The goal could not be reached; the path ends as near as it gets.
  std::vector<glm::vec3> corners;  ///< From the start to the end, both included.
};

}  // namespace engine
