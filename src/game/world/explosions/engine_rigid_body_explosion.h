#pragma once

// A debris explosion that throws its pieces one after another, three frames apart, with the
// physics engine's own blast and a shove toward the camera.

#include <vector>

#include "engine/scene/routine.h"
#include "game/world/explosions/debris_explosion.h"

namespace game {

class EngineRigidBodyExplosion : public PhysicsDebrisExplosion {
 public:
  float delayPhysics = 1;  ///< Seconds from the detonation to the first push.
  bool enableColliders = false;

  void Detonate() override;
  void Reset() override;

  static void Describe(engine::Type<EngineRigidBodyExplosion>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Routine Push();

  std::vector<engine::Ref<engine::Collider>> colliders;
  std::vector<engine::Ref<engine::RigidBody>> rigidBodies;
};

}  // namespace game
