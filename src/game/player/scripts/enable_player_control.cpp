/*
 * Gives the player control of the vehicle on each enabling and can then write back the body's
 * earlier freezes; vehicle and body are looked up once, at creation.
 */
#include "game/player/scripts/enable_player_control.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void EnablePlayerControl::OnCreate() {
  m_playerVehicle = PlayerScript::CurrentPlayerVehicle();
  if (PlayerVehicle* vehicle = m_playerVehicle.TryGet())
    m_playerRigidbody = vehicle->GetComponent<engine::RigidBody>();
}

void EnablePlayerControl::OnEnable() {
  engine::RigidBody* body = m_playerRigidbody.TryGet();
  // The freezes are read before EnablePlayerControl runs, so what is written back below is the
  // state from before that call, whatever it does to the body.
  if (body)
    m_rbConstraints = {body->freezePositionX, body->freezePositionY, body->freezePositionZ,
                       body->freezeRotationX, body->freezeRotationY, body->freezeRotationZ};
  if (PlayerVehicle* vehicle = m_playerVehicle.TryGet())
    vehicle->EnablePlayerControl(resetController);
  if (restoreRigidBodyConstraints && body) {
    body->SetFreezePosition(m_rbConstraints[0], m_rbConstraints[1], m_rbConstraints[2]);
    body->SetFreezeRotation(m_rbConstraints[3], m_rbConstraints[4], m_rbConstraints[5]);
  }
}

void EnablePlayerControl::Describe(engine::Type<EnablePlayerControl>& type) {
  type.Field("resetController", &EnablePlayerControl::resetController)
      .Field("restoreRigidBodyConstraints", &EnablePlayerControl::restoreRigidBodyConstraints);
}
REGISTER_COMPONENT(EnablePlayerControl, engine::Component);

}  // namespace game
