#pragma once

// How the player's helicopter is handed between scripted motion and physics: a kinematic body
// (on a take-off or landing path, frozen in a cut-scene) sweeps its collisions continuously, and
// a body given back to the physics takes the collision detection it was authored with again.

#include "engine/physics/rigid_body.h"

namespace game {

/// The detection mode changes while the body is dynamic: first for a kinematic body, last for a
/// dynamic one.
inline void SwitchKinematic(engine::RigidBody& body, bool isKinematic,
                            engine::CollisionDetection dynamicDetection) {
  if (isKinematic) {
    body.collisionDetection = engine::CollisionDetection::Continuous;
    body.isKinematic = true;
  } else {
    body.isKinematic = false;
    body.collisionDetection = dynamicDetection;
  }
}

}  // namespace game
