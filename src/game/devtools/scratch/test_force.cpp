/*
 * Makes the body kinematic on enable, then a routine waits, frees it and applies a single force.
 * Both halves look the body up for themselves, so nothing is carried across the wait.
 */
#include "game/devtools/scratch/test_force.h"

#include "engine/math/vectors.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"

namespace game {
namespace {
constexpr float kForce = 2000;
constexpr double kWaitSeconds = 2;
}  // namespace

void TestForce::Describe(engine::Type<TestForce>& type) {
  type.Field("centerOfForce", &TestForce::centerOfForce, "the push goes away from it");
}
REGISTER_COMPONENT(TestForce, engine::Component);

void TestForce::OnEnable() {
  if (engine::RigidBody* body = GetComponent<engine::RigidBody>()) body->isKinematic = true;
  StartRoutine(PushAfterAWhile());
}

engine::Routine TestForce::PushAfterAWhile() {
  co_await engine::Seconds(kWaitSeconds);
  engine::RigidBody* body = GetComponent<engine::RigidBody>();
  const engine::SceneObject* centre = centerOfForce.TryGet();
  // Checked after the wait, since either may have gone meanwhile; without a centre the body stays
  // kinematic.
  if (!body || !centre) co_return;
  // A kinematic body ignores forces, so this comes before the push. With the centre 3 units along
  // +z, the force is (0, 0, -2000).
  body->isKinematic = false;
  body->AddForce(-kForce * engine::Normalized(centre->position() - object().position()));
}

}  // namespace game
