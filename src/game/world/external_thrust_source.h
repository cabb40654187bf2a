#pragma once

// A wind or current that pushes the player's helicopter while it is inside this trigger zone:
// the source registers itself with the helicopter's flight controller, which adds every
// registered source's `force` to its engine thrust. The push grows in smoothly, or with the
// nearness to the centre, and fades out again after the helicopter has left. Flying against
// the direction brakes.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerForwardFollowScript;

enum class ExternalThrustSourceMode { SimpleLerp = 0, DistanceToCenter = 1 };
ENUM_NAMES(ExternalThrustSourceMode, SimpleLerp, DistanceToCenter);

class ExternalThrustSource : public engine::Component {
 public:
  using Mode = ExternalThrustSourceMode;

  float force = 0;              ///< The thrust added now; read by the flight controller.
  glm::vec3 forceDirection{0};  ///< Weighs the push by how well the motion lines up with it.
  float thrustMultiplier = 10;
  float radius = 10;       ///< Units.
  float lerpDuration = 1;  ///< Seconds to grow in or fade out.
  Mode mode = Mode::SimpleLerp;

  float forceAmount() const { return m_forceAmount; }
  bool affectingPlayer() const { return m_affectingPlayer; }

  void StartAffectingPlayer();
  void StopAffectingPlayer();
  bool PlayerIsHookedUp() const { return static_cast<bool>(m_vehicleController); }
  float SimpleLerpForce();
  float DistanceToCenterForce();

  static void Describe(engine::Type<ExternalThrustSource>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;

 private:
  engine::Ref<PlayerForwardFollowScript> m_vehicleController;
  engine::Ref<engine::RigidBody> m_vehicleRigidBody;
  bool m_playerInRange = false;
  float m_squareRadius = 100;
  float m_forceAmount = 0;  // the unscaled strength
  bool m_affectingPlayer = false;
};

}  // namespace game
