#pragma once

// A debris explosion that flies its pieces past the world camera: each piece heads for a point
// on a plane a little behind the camera, on the line through a random point just in front of the
// lens, closing in on it by an exponential blend while carried along with the camera's own
// movement; once there it falls under gravity with its collider on.

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/routine.h"
#include "game/world/explosions/debris_explosion.h"

namespace engine {
class Camera;
}

namespace game {

class TweenExplosion : public DebrisExplosion {
 public:
  glm::vec2 viewspaceSpread{1, 1};  ///< Half-range of the random viewport target, x and y.
  float shardTorque = 10;           ///< Half-range of the random spin impulse per axis.
  float behindCameraDistance = 5;   ///< Units behind the camera of the target plane.
  float floatTweenDuration = 0.5f;  ///< Seconds: the time constant of the approach.
  float delayPhysics = 1;           ///< Seconds from the detonation to the flight.
  bool enableColliders = false;

  void Detonate() override;
  void Reset() override;

  glm::vec3 GetShardTargetPos(int shardIndex) const;
  static bool Vector3AlmostEqual(glm::vec3 a, glm::vec3 b, float maxDelta);

  static void Describe(engine::Type<TweenExplosion>& type);

 protected:
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  engine::Routine CR_StartExplosion();
  void FlyPiece(int index, glm::vec3 cameraMovement);

  std::vector<engine::Ref<engine::Collider>> m_colliders;
  std::vector<engine::Ref<engine::RigidBody>> m_rigidBodies;
  std::vector<glm::vec3> m_viewSpaceShardTargetPositions;  ///< Viewport x, y and depth.
  std::vector<float> m_shardDistanceToTargetPos;
  engine::Ref<engine::Camera> m_worldCamera;
  glm::vec3 m_wordCameraPreviousPos{0};
};

}  // namespace game
