/*
 * Extends the engine's path follower with target changes, pausing, a sphere cast that halts the
 * unit before obstacles, and arrival reports without repeats. `Update` turns the path into a flat
 * velocity, rotates the unit and passes the velocity to `Move`, which hands it to local avoidance,
 * a steering force or a direct change of position. A steering force is only stored there and is
 * applied in `PhysicsStep`. `canSearch` and `canMove` gate the work, and arrival handlers may
 * change them in the middle of an update.
 */
#include "game/enemies/navigation/custom_path_follower.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/navigation/local_avoidance.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"

namespace game {

namespace {

constexpr float kBlockingSphereRadius = 60;  // units: about a boat's width and then some

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void CustomPathFollower::Describe(engine::Type<CustomPathFollower>& type) {
  using C = CustomPathFollower;
  type.Field("debug", &C::debug)
      .Field("astarGraphNumber", &C::astarGraphNumber, "graph mask: 1 the sea, 2 the air")
      .Field("dontStopOnTargetReached", &C::dontStopOnTargetReached)
      .Field("restrictTo2D", &C::restrictTo2D)
      .Field("physicsMove", &C::physicsMove)
      .Field("useRaycast", &C::useRaycast)
      .Field("rayCastDistance", &C::rayCastDistance, "units")
      .Field("rayCastMask", &C::rayCastMask, "layer bits")
      .Field("rayCastEveryNthFrame", &C::rayCastEveryNthFrame, "frames")
      .Operation("EnableMovement", &C::EnableMovement)
      .Operation("PauseMovement", &C::PauseMovement)
      .Operation("UnPauseMovement", &C::UnPauseMovement);
}
REGISTER_COMPONENT(CustomPathFollower, engine::PathFollower);

void CustomPathFollower::ChangeTarget(engine::SceneObject* newTarget, float newSpeed,
                                      float newStoppingDistance, bool enableMovement) {
  if (debug)
    engine::log::Debug("{}: new target {}", object().name(),
                       newTarget ? newTarget->name() : std::string("none"));
  DisableStep();
  target = newTarget;
  // Forgetting the earlier arrival lets a new order to the same target report its arrival again.
  _targetReached2D = false;
  endReachedDistance = newStoppingDistance;
  speed = newSpeed;
  if (enableMovement) EnableMovement();
  EnableStep();
}

void CustomPathFollower::EnableMovement() {
  if (debug) engine::log::Debug("{}: movement enabled", object().name());
  canSearch = true;
  canMove = true;
}

// Stops only the motion; `canSearch` is left alone, unlike in the controllers' pause, which clears
// both flags.
void CustomPathFollower::PauseMovement() { canMove = false; }

void CustomPathFollower::UnPauseMovement() { canMove = true; }

void CustomPathFollower::MaintainDistanceToDynamicTarget() {
  canSearch = true;
  canMove = true;
}

void CustomPathFollower::SearchPath() {
  engine::SceneObject* aim = target.TryGet();
  // Searching needs a target, so `canSearch` must not stay on once the target is gone.
  if (!aim) throw std::logic_error("Target is null");
  glm::vec3 goal = aim->position();
  // The goal is brought to the unit's own height: with feet at 0 and a target at 30, the path is
  // requested to height 0.
  if (restrictTo2D) goal.y = GetFeetPosition().y;
  graphMask = astarGraphNumber;
  RequestPathTo(goal);
}

void CustomPathFollower::OnTargetReached() {
  engine::SceneObject* reached = target.TryGet();
  if (debug)
    engine::log::Debug("{}: reached {}", object().name(),
                       reached ? reached->name() : std::string("none"));
  // Each new path reports the end again; a chaser that never left its target has not arrived anew.
  const bool again = _targetReached2D && _lastTargerReached.Peek() == reached;
  _lastTargerReached = reached;
  _targetReached2D = true;
  // Stops searching first, so that a handler that sends the unit on re-enables it.
  if (!dontStopOnTargetReached) canSearch = false;
  if (!again) OnHasReachedDestination.Raise(reached);
  // Runs after the handler, so in continuous mode a pause made by the handler is undone here.
  if (dontStopOnTargetReached) {
    canSearch = true;
    canMove = true;
  }
}

bool CustomPathFollower::PathBlocked() {
  if (!useRaycast) return false;
  // On frames the helper skips, the last result stands, so a blocked unit stays blocked until the
  // next cast.
  if (!m_interwalUpdateHelper.ShoudlWeExecuteThisFrameForInterwal(rayCastEveryNthFrame))
    return o_pathBlocked;
  glm::vec3 ahead = object().forward();
  // Normalizing a vector of almost no length would divide by nearly zero, so a zero direction is
  // used instead.
  ahead = glm::length(ahead) < 1e-5f ? glm::vec3(0) : glm::normalize(ahead);
  o_pathBlocked = engine::Physics::SphereCast(object().position(), kBlockingSphereRadius, ahead,
                                              rayCastDistance, rayCastMask)
                      .has_value();
  return o_pathBlocked;
}

void CustomPathFollower::Update() {
  if (!canMove) return;
  // Dropping the height turns a velocity of (3, 4, 0) into (3, 0, 0), so the path alone never
  // lifts or sinks the unit.
  const glm::vec3 velocity = Flat(CalculateVelocity(GetFeetPosition()));
  if (!isActiveAndEnabled() || !canMove) return;  // the arrival handler may pause or deactivate
  if (glm::length(velocity) > 0) _targetReached2D = false;  // on its way again
  // Turning comes before the obstacle test, so a blocked unit can still rotate, and its next cast
  // may then find a free way ahead.
  RotateTowards(velocity);
  if (PathBlocked()) return;
  Move(velocity);
}

void CustomPathFollower::Move(glm::vec3 velocity) {
  // Local avoidance takes precedence: when present it gets the desired velocity, and neither the
  // force nor the position is set here.
  if (engine::LocalAvoidance* avoidance = GetComponent<engine::LocalAvoidance>()) {
    avoidance->SetDesiredVelocity(velocity);
    return;
  }
  engine::RigidBody* body = GetComponent<engine::RigidBody>();
  if (physicsMove) {
    // Under linear drag, mass times drag times velocity is the force that holds that velocity:
    // mass 2, drag 0.5 and velocity 10 give a force of 10. Without a body the force is zero.
    const float push = body ? body->mass * body->drag : 0;
    m_currentSteeringForce = velocity * push;
    return;
  }
  const glm::vec3 next = object().position() + velocity * engine::Time::frameTime();
  if (body) {
    body->MovePosition(next);
  } else {
    object().SetPosition(next);
  }
}

void CustomPathFollower::PhysicsStep() {
  if (!physicsMove || o_pathBlocked) return;
  engine::RigidBody* body = GetComponent<engine::RigidBody>();
  // Forces do not move a kinematic body, so this setup is logged as an error and the step is
  // skipped.
  if (!body || body->isKinematic) {
    engine::log::Error("{}: moves by physics without a dynamic rigid body", object().Path());
    return;
  }
  body->AddForce(m_currentSteeringForce);
}

}  // namespace game
