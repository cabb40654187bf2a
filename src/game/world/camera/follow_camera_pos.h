#pragma once

// One preset of the follow camera: where it sits behind the helicopter, what it aims at, and how
// softly it follows, in the helicopter's own frame.

#include <glm/glm.hpp>

#include "engine/scene/type.h"

namespace game {

struct FollowCameraPos {
  glm::vec3 offsetPosition{0};  ///< The camera's place in the followed object's frame.
  glm::vec3 minOffset{0};       ///< Per-axis bounds of the dynamic offset.
  glm::vec3 maxOffset{0};
  float clampMinHeight = 0;         ///< Lowest world height the rig may aim for.
  float distanceInterpolation = 0;  ///< Share of the remaining distance covered per step.
  glm::vec3 lookAtPos{0};           ///< The aim point in the followed object's frame.
  float tiltFactor = 0;             ///< Degrees of bank per degree of smoothed heading change.
  float rotationInterpolation = 0;  ///< Smoothing of the bank angle per step.

  static void Describe(engine::Type<FollowCameraPos>& type);
};

}  // namespace game
