/*
 * Pushes a rigid body sideways for a limited time, using the component's own enabled state as the
 * switch. Left and Right store a direction, enable the component and schedule its disabling, and
 * PhysicsStep adds the force on each step in between.
 */
#include "game/devtools/scratch/evasive_manouver.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void EvasiveManouver::Describe(engine::Type<EvasiveManouver>& type) {
  type.Field("mode", &EvasiveManouver::mode)
      .Field("pushForceMagnitude", &EvasiveManouver::pushForceMagnitude, "newtons")
      .Field("pushDuration", &EvasiveManouver::pushDuration, "seconds")
      .Field("translationVelocity", &EvasiveManouver::translationVelocity)
      .Operation("Left", &EvasiveManouver::Left)
      .Operation("Right", &EvasiveManouver::Right);
}
REGISTER_COMPONENT(EvasiveManouver, engine::Component);

void EvasiveManouver::OnCreate() {
  m_rigidbody = engine::Ref<engine::RigidBody>(GetComponent<engine::RigidBody>());
}

// Runs again whenever a push switches the component on, so the controller is refreshed then.
void EvasiveManouver::OnEnable() {
  if (const ControlManager* controls = GameSystems::ControlManager())
    _currentVehicleController = controls->currentVehicleController;
}

// The axis is read once, at the call: if the object turns during the push, the force keeps its
// first direction.
void EvasiveManouver::Left() { Push(-object().right()); }
void EvasiveManouver::Right() { Push(object().right()); }

// On for the push's length, then off again.
void EvasiveManouver::Push(glm::vec3 direction) {
  _direction = direction;
  SetEnabled(true);
  engine::World::Get().scheduler().After(*this, pushDuration, [this] { SetEnabled(false); });
}

void EvasiveManouver::PhysicsStep() {
  if (mode != Mode::ForcePush) return;
  // Without a body nothing is pushed. Before the first push `_direction` is zero, and so is the
  // force.
  if (engine::RigidBody* body = m_rigidbody.TryGet())
    body->AddForce(pushForceMagnitude * _direction);
}

}  // namespace game
