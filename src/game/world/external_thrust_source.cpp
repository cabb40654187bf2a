/*
 * Feeds extra thrust to the player's flight controller while the vehicle is in a trigger zone, and
 * for a while afterwards in the blended mode. Entering finds the controller and registers this
 * source with it; each frame then computes a new force by the chosen mode. Leaving only clears the
 * in-range flag, so the force can die away before Update takes the source off the controller
 * again.
 */
#include "game/world/external_thrust_source.h"

#include <algorithm>

#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/player_script.h"

namespace game {

namespace {

constexpr float kFadedOut = 0.01f;
// At the very centre the pull has no finite value; one percent of the squared radius bounds it.
constexpr float kNearestSquareShare = 0.01f;

// A collider is judged by the body it is attached to, so any collider of the vehicle counts. A
// true result also guarantees that the attached body exists.
bool IsPlayer(const engine::Collider& other) {
  const engine::RigidBody* body = other.attachedRigidBody();
  return body && body->object().CompareTag("PlayerVehicle");
}

}  // namespace

void ExternalThrustSource::Describe(engine::Type<ExternalThrustSource>& type) {
  using C = ExternalThrustSource;
  type.Field("forceDirection", &C::forceDirection)
      .Field("thrustMultiplier", &C::thrustMultiplier)
      .Field("radius", &C::radius, "units")
      .Field("lerpDuration", &C::lerpDuration, "seconds")
      .Field("mode", &C::mode);
}
REGISTER_COMPONENT(ExternalThrustSource, engine::Component);

// The square is cached here, so a radius changed while the source is enabled takes effect at the
// next enabling.
void ExternalThrustSource::OnEnable() { m_squareRadius = radius * radius; }

void ExternalThrustSource::OnDisable() {
  // The controller was handed this object's pointer, so the source must be taken off it before
  // going out of use.
  if (m_affectingPlayer) StopAffectingPlayer();
}

void ExternalThrustSource::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  m_vehicleController = vehicle ? vehicle->GetComponent<PlayerForwardFollowScript>() : nullptr;
  m_vehicleRigidBody = other.attachedRigidBody();
  m_playerInRange = true;
  StartAffectingPlayer();
}

// Only the player's leaving ends its push; other bodies pass through unnoticed.
void ExternalThrustSource::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other)) m_playerInRange = false;
}

void ExternalThrustSource::StartAffectingPlayer() {
  PlayerForwardFollowScript* controller = m_vehicleController.TryGet();
  // Without a controller the source stays unregistered and Update leaves the force at zero.
  if (!controller) return;
  m_affectingPlayer = true;
  controller->AddExternalThrustSource(this);
}

void ExternalThrustSource::StopAffectingPlayer() {
  m_affectingPlayer = false;
  if (PlayerForwardFollowScript* controller = m_vehicleController.TryGet())
    controller->RemoveExternalThrustSource(this);
  force = 0;
}

void ExternalThrustSource::Update() {
  // Cleared first, so a source whose controller is gone does not keep showing its last thrust.
  force = 0;
  if (PlayerIsHookedUp() && m_affectingPlayer)
    force = mode == Mode::SimpleLerp ? SimpleLerpForce() : DistanceToCenterForce();
  // The fade removes only a share each frame, so a small band around zero serves as its end. The
  // band has two sides because the force can be negative.
  if (m_affectingPlayer && force > -kFadedOut && force < kFadedOut) StopAffectingPlayer();
}

float ExternalThrustSource::SimpleLerpForce() {
  const float t = std::clamp(engine::Time::frameTime() / lerpDuration, 0.0f, 1.0f);
  if (m_playerInRange) {
    const engine::RigidBody* body = m_vehicleRigidBody.TryGet();
    const glm::vec3 motion = body ? body->velocity() : glm::vec3(0);
    const float alignment =
        glm::dot(engine::Normalized(forceDirection), engine::Normalized(motion));
    m_forceAmount = alignment * (m_forceAmount + (1 - m_forceAmount) * t);
    engine::log::Debug("alignmentFactor: {} forceAmount: {}", alignment, m_forceAmount);
  } else {
    // With a frame of 0.1 seconds and a duration of 1, the strength goes from 1 to 0.9, then 0.81.
    m_forceAmount += (0 - m_forceAmount) * t;
  }
  // The controller is dereferenced unchecked, so callers must test PlayerIsHookedUp first, as
  // Update does.
  return thrustMultiplier * m_forceAmount * m_vehicleController->engineThrust;
}

float ExternalThrustSource::DistanceToCenterForce() {
  if (m_playerInRange) {
    const engine::RigidBody* body = m_vehicleRigidBody.TryGet();
    const glm::vec3 at = body ? body->object().position() : object().position();
    const glm::vec3 offset = at - object().position();
    // Squared distances avoid a square root. With a radius of 10 the square is 100: a vehicle 5
    // units away has q = 25 and a strength of (100 - 25) / 25 = 3, while at the centre q is raised
    // to 1 and the strength peaks at 99.
    float q = std::min(glm::dot(offset, offset), m_squareRadius);
    q = std::max(q, m_squareRadius * kNearestSquareShare);
    if (q < m_squareRadius) m_forceAmount = (m_squareRadius - q) / q;
  } else {
    // This mode has no fade: the force becomes zero in the same frame, and Update then unregisters
    // the source.
    m_forceAmount = 0;
  }
  return thrustMultiplier * m_forceAmount * m_vehicleController->engineThrust;
}

}  // namespace game
