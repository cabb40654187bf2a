#pragma once

// `LocalAvoidance` moves its object by a velocity it is given each tick, bending it so that
// units of the same group do not run into one another. It works with or without a follower and
// a graph. A desired velocity lasts one tick: a unit that is given none stands still and is not
// pushed, while the others steer round it. Alone it moves exactly as desired; units at one point
// separate the same way every run. Its position is its object's, read every tick, so docking
// and pooling may move it from outside.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

class LocalAvoidance : public Component {
 public:
  float radius = 5;     ///< Units.
  float maxSpeed = 20;  ///< Units a second.
  int group = 0;        ///< Units avoid only those of their own group (boats, aircraft).

  /// Horizontal units a second for this tick; the vertical part is ignored.
  void SetDesiredVelocity(glm::vec3 velocity);
  glm::vec3 desiredVelocity() const { return desired_; }
  /// What it moved by in the last tick.
  glm::vec3 velocity() const { return velocity_; }

  static void Describe(Type<LocalAvoidance>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AvoidanceSimulation;
  glm::vec3 desired_{0};
  glm::vec3 velocity_{0};
  bool hasDesired_ = false;
};

}  // namespace engine
