#pragma once

// The last two ticks' world matrices of something drawn, so that a picture between ticks can
// blend them. A change of the object's pose epoch (activation, re-parenting, a snap, a pooled
// object placed anew) starts the history afresh, so that nothing is drawn sliding from its old
// place.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

class PoseHistory {
 public:
  /// Records the object's pose at the end of a tick.
  void Record(const SceneObject& object);
  /// Forgets the past: the next picture shows the present pose.
  void Reset() { fresh_ = true; }
  /// The pose `blend` (0..1) of the way from the previous tick to the last; the object's present
  /// pose when there is no history.
  glm::mat4 Blend(const SceneObject& object, float blend) const;

 private:
  glm::mat4 previous_{1};
  glm::mat4 current_{1};
  std::uint32_t epoch_ = 0;
  bool fresh_ = true;
};

}  // namespace engine
