/*
 * Turns a configured direction, strength and offset into a single push on the object's rigid body.
 * The body is looked up at creation and used at every enabling.
 */
#include "game/world/transforms/add_force.h"

#include "engine/math/vectors.h"
#include "engine/scene/field_codec.h"

namespace game {

void AddForce::Describe(engine::Type<AddForce>& type) {
  type.Field("force", &AddForce::force)
      .Field("direction", &AddForce::direction)
      .Field("forceMode", &AddForce::forceMode)
      .Field("offset", &AddForce::offset, "from the centre of mass");
}
REGISTER_COMPONENT(AddForce, engine::Component);

void AddForce::OnCreate() { _rb = GetComponent<engine::RigidBody>(); }

// At the body's centre of mass, shifted by `offset`, in the world.
void AddForce::OnEnable() {
  engine::RigidBody* body = _rb.TryGet();
  const glm::vec3 unit = engine::Normalized(direction);
  // A direction that normalises to zero gives no push, whatever `force` says.
  if (!body || unit == glm::vec3(0)) return;
  // The offset is added in world axes and does not turn with the body.
  body->AddForceAtPosition(unit * force, body->worldCenterOfMass() + offset, forceMode);
}

}  // namespace game
