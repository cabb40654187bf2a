/*
 * Each update stores the steering amounts, computes a destination for the target by mode, and in
 * the two interpolated modes eases the current target towards it. Local space goes further: it
 * turns the vehicle to the target, then tests the resulting heading against the height band and
 * the playable area, re-aiming after each one that changes it. SetOwner must run before Reset,
 * which looks up both constraints on the owner; until then headings are not bent.
 */
#include "game/player/flight/forward_target_controller.h"

#include <algorithm>

#include "engine/math/vectors.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "game/player/flight/directional_constraint.h"
#include "game/player/flight/playable_area_boundary.h"

namespace game {

// The constraint and the area keeper are not refreshed here, so a change of owner needs a Reset
// afterwards.
void ForwardTargetController::SetOwner(engine::SceneObject* owner) {
  _owner = owner;
  _ownerTransform = owner;
  _ownerRigidbody = owner ? owner->GetComponent<engine::RigidBody>() : nullptr;
}

void ForwardTargetController::Reset() {
  engine::SceneObject* vehicle = _ownerTransform.TryGet();
  forwardTargetConstraint = vehicle ? vehicle->GetComponent<DirectionalConstraint>() : nullptr;
  _areaBoundary = vehicle ? vehicle->GetComponent<PlayableAreaBoundary>() : nullptr;
  _yawInputAmount = 0;
  _pitchInputAmount = 0;
  // Without a vehicle the references and inputs are cleared, but the target positions keep their
  // last values.
  if (!vehicle) return;
  _forwardTargetDestinationPos = vehicle->position() + forwardTargetDistance * vehicle->forward();
  // Starting the current target on its destination avoids a swing from a stale position on the
  // first step.
  _currentForwardTargetPos = _forwardTargetDestinationPos;
}

glm::vec3 ForwardTargetController::GetNewForwardTargetPosition(float yaw, float pitch) {
  UpdateForwardTarget(yaw, pitch);
  // The marker only shows the target; steering works the same without one.
  if (engine::SceneObject* marker = forwardTargetGO.TryGet())
    marker->SetPosition(_currentForwardTargetPos);
  return _currentForwardTargetPos;
}

void ForwardTargetController::UpdateForwardTarget(float yaw, float pitch) {
  _yawInputAmount = yaw;
  _pitchInputAmount = pitch;
  switch (forwardTargetMode) {
    case ForwardTargetModes::Fixed:
      CalculateFixedForwardTarget();
      break;
    case ForwardTargetModes::WorldSpace:
      CalculateWorldSpaceForwardfTarget();
      break;
    case ForwardTargetModes::LocalSpace:
      CalculateLocalSpaceForwardTarget();
      break;
    // The target stays where it was, though the new input amounts are still stored.
    case ForwardTargetModes::Disabled:
      break;
  }
}

void ForwardTargetController::CalculateFixedForwardTarget() {
  engine::SceneObject* vehicle = _ownerTransform.TryGet();
  if (!vehicle) return;
  _forwardTargetDestinationPos = vehicle->position() + forwardTargetDistance * vehicle->forward();
}

void ForwardTargetController::CalculateWorldSpaceForwardfTarget() {
  engine::SceneObject* vehicle = _ownerTransform.TryGet();
  if (!vehicle) return;
  const glm::vec3 p = vehicle->position();
  // Clamped so that a step cannot overshoot the destination or move away from it.
  const float t = std::clamp(forwardTargetInterpolation, 0.0f, 1.0f);
  // The offsets follow the world axes, so the vehicle's own heading plays no part: the target is
  // ahead along +z however the vehicle is turned.
  _forwardTargetDestinationPos = {p.x + scaleFactor * _yawInputAmount,
                                  p.y + scaleFactor * _pitchInputAmount,
                                  p.z + forwardTargetDistance};
  glm::vec3& current = _currentForwardTargetPos;
  // Each step covers a fraction `t` of what is left. With t = 0.25 and a destination 8 away, the
  // target moves 2, then 1.5, and so on. z is set at once, which keeps the full distance ahead.
  current.x += (_forwardTargetDestinationPos.x - current.x) * t;
  current.y += (_forwardTargetDestinationPos.y - current.y) * t;
  current.z = _forwardTargetDestinationPos.z;
}

void ForwardTargetController::CalculateLocalSpaceForwardTarget() {
  engine::SceneObject* vehicle = _ownerTransform.TryGet();
  if (!vehicle) return;
  const float t = std::clamp(forwardTargetInterpolation, 0.0f, 1.0f);
  // The ratio of side offset to distance sets how sharply the destination turns. A distance of 50,
  // a scale of 10 and a yaw of 0.5 put it 5 to the right, about 6 degrees off the nose.
  _forwardTargetDestinationPos = vehicle->position() + forwardTargetDistance * vehicle->forward() +
                                 (_yawInputAmount * scaleFactor) * vehicle->right() +
                                 (_pitchInputAmount * scaleFactor) * vehicle->up();
  glm::vec3& current = _currentForwardTargetPos;
  current.x += (_forwardTargetDestinationPos.x - current.x) * t;
  current.y += (_forwardTargetDestinationPos.y - current.y) * t;
  current.z = _forwardTargetDestinationPos.z;
  // This turn must come before the tests below, because they read the vehicle's forward direction.
  vehicle->LookAt(current, {0, 1, 0});

  // Without a constraint (a vehicle authored without one) the heading is left as it is.
  glm::vec3 constrained;
  // `constrained` is used only when a test reports a change. The area test reads the forward
  // direction again, so it works on the heading as already bent by the height band.
  if (DirectionalConstraint* constraint = forwardTargetConstraint.TryGet();
      constraint &&
      constraint->TestDirectionalVectorAgainstConstraints(vehicle->forward(), constrained))
    AimAlong(*vehicle, constrained, t);
  // The sides of the level's playable area bend it the same way, after the height band.
  if (const PlayableAreaBoundary* area = _areaBoundary.TryGet();
      area && area->TestDirection(vehicle->position(), vehicle->forward(), constrained))
    AimAlong(*vehicle, constrained, t);
}

// Eases all three axes, so the vehicle turns only part of the way to the constrained heading in
// one step. With `t` at 0.5 it looks at the midpoint between the old target and the new
// destination; at 0 the target does not move. It can run twice in a step, and `t` must already be
// clamped.
void ForwardTargetController::AimAlong(engine::SceneObject& vehicle, glm::vec3 direction, float t) {
  _forwardTargetDestinationPos =
      vehicle.position() + forwardTargetDistance * engine::Normalized(direction);
  _currentForwardTargetPos += (_forwardTargetDestinationPos - _currentForwardTargetPos) * t;
  vehicle.LookAt(_currentForwardTargetPos, {0, 1, 0});
}

// The owner, constraint and area references are not listed, since SetOwner and Reset fill them.
void ForwardTargetController::Describe(engine::Type<ForwardTargetController>& type) {
  type.Field("forwardTargetGO", &ForwardTargetController::forwardTargetGO)
      .Field("forwardTargetMode", &ForwardTargetController::forwardTargetMode)
      .Field("scaleFactor", &ForwardTargetController::scaleFactor)
      .Field("forwardTargetDistance", &ForwardTargetController::forwardTargetDistance)
      .Field("forwardTargetInterpolation", &ForwardTargetController::forwardTargetInterpolation)
      .Field("clampForwardTargetPos", &ForwardTargetController::clampForwardTargetPos)
      .Field("forwardTargetHeightMax", &ForwardTargetController::forwardTargetHeightMax)
      .Field("forwardTargetHeightMin", &ForwardTargetController::forwardTargetHeightMin);
}
REGISTER_RECORD(ForwardTargetController);

}  // namespace game
