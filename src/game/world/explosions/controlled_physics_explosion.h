#pragma once

// A debris explosion that throws every piece at once toward the world camera, each a little off
// to the side, and gives the pieces gravity on a timer of its own.

#include <vector>

#include "engine/scene/routine.h"
#include "game/world/explosions/debris_explosion.h"

namespace game {

class ControlledPhysicsExplosion : public PhysicsDebrisExplosion {
 public:
  float delayPhysics = 1;  ///< Seconds from the detonation to the push.
  float delayGravity = 1;  ///< Seconds from the detonation, and again from the push, to gravity.
  bool enableColliders = false;

  void Detonate() override;
  void Reset() override;

  static void Describe(engine::Type<ControlledPhysicsExplosion>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Routine Push();
  engine::Routine GravityAfter(float seconds);
  glm::vec3 CameraPosition() const;

  std::vector<engine::Ref<engine::Collider>> m_colliders;
  std::vector<engine::Ref<engine::RigidBody>> m_rigidBodies;
};

}  // namespace game
