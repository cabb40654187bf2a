#pragma once

// A stand-alone aircraft of an earlier design: it flies on the same rudder, aileron and
// elevator forces as the aircraft-like controller, from the selected scheme's aim stick, but
// keeps its own health and simply starts again from where it was placed when it crashes or is
// shot down. It is no vehicle controller and no control manager selects it.
//
// | operation (by name) | effect                                           |
// |---------------------|--------------------------------------------------|
// | ReSpawn             | full health, back on the spawn point, standing    |
// | VehicleDamage       | takes the damage; below 0 health it respawns      |

#include <glm/glm.hpp>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class WeaponLauncher;

class aircraft : public engine::Component {
 public:
  bool restrictMovement = false;  ///< Pitch and heading held within 60 degrees of zero.
  float aircraftVelocity = 0;     ///< Units a second, when the engine is replaced by a speed.
  float engineThrust = 0;         ///< Newtons forward.
  bool disableEngineThrustAndUseVelocity = false;
  float pitchFactor = 0;     ///< Elevator force at full stick.
  float yawFactor = 0;       ///< Rudder and aileron scale at full stick.
  float horizontalPush = 0;  ///< Not read.
  float aileronFactor = 0;
  float rudderFactor = 0;
  float elevatorOffset = 0;  ///< Units along the body from its centre.
  float rudderOffset = 0;
  int healthPoints = 0;  ///< Health at each (re)start.
  int currentHealthPoints = 0;

  float pitchInputAmount = 0;
  float yawInputAmount = 0;
  /// The last forces applied and where, in world directions and local points.
  glm::vec3 pitchForceDirectionWorld{0};
  glm::vec3 yawForceDirectionWorld{0};
  glm::vec3 pitchForcePositionLocal{0};
  glm::vec3 yawForcePositionLocal{0};

  engine::Ref<WeaponLauncher> primaryWeaponScript;    ///< Of the child "PrimaryWeapon".
  engine::Ref<WeaponLauncher> secondaryWeaponScript;  ///< Of the child "SecondaryWeapon".
  engine::Ref<engine::SceneObject> player;            ///< The object tagged "Player".
  engine::Ref<engine::SceneObject> spawnPoint;        ///< Where it started, made at its start.

  /// What lies straight ahead, from this frame's look.
  const engine::RaycastHit& targetRayCastHitPoint() const { return theHit; }
  void SetTargetRayCastHitPoint(const engine::RaycastHit& hit) { theHit = hit; }

  void PlayerMovementRestrictions();
  void ReSpawn();
  void VehicleDamage(int damageAmount);

  static void Describe(engine::Type<aircraft>& type);

 protected:
  void OnCreate() override { m_rigidbody = GetComponent<engine::RigidBody>(); }
  void Start() override;
  void Update() override;
  void PhysicsStep() override;
  void OnContactEnter(const engine::Contact& contact) override;

 private:
  engine::Ref<engine::RigidBody> m_rigidbody;
  engine::RaycastHit theHit;
};

}  // namespace game
