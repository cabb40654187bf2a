/*
 * Turns the zone's issued and withdrawn events into throttle levels on the WaypointAI of the same
 * object. An issued warning acts at once through SlowDown, while a withdrawn one starts two
 * routines side by side: one times the cool-down, the other waits for it and looks at the zone
 * again before speeding up. _speedIncreaseApplied and waitingToIncreaseSpeed keep repeated events
 * from slowing twice or queueing a second speed-up. The travel-time getters read the same
 * WaypointAI and give 0 without one.
 */
#include "game/world/ships/collision_based_velocity_controller.h"

#include "engine/scene/field_codec.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/ships/collision_warning.h"

namespace game {

void CollisionBasedVelocityController::Describe(
    engine::Type<CollisionBasedVelocityController>& type) {
  using C = CollisionBasedVelocityController;
  type.Field("state", &C::state)
      .Field("startState", &C::startState)
      .Field("slowDownThrottleLevel", &C::slowDownThrottleLevel, "share of maxVelocity")
      .Field("defaultSpeedAheadThrottleLevel", &C::defaultSpeedAheadThrottleLevel,
             "share of maxVelocity")
      .Field("fullSpeedAheadThrottleLevel", &C::fullSpeedAheadThrottleLevel, "share of maxVelocity")
      .Field("coolDownBeforeConsideringChangingSpeedAgain",
             &C::coolDownBeforeConsideringChangingSpeedAgain, "seconds")
      .Field("collisionWarning", &C::collisionWarning)
      .Operation("SlowDown", &C::SlowDown)
      .Operation("DefaultSpeed", &C::DefaultSpeed);
}
REGISTER_COMPONENT(CollisionBasedVelocityController, engine::Component);

void CollisionBasedVelocityController::OnCreate() {
  m_waypointAI = GetComponent<WaypointAI>();
  m_propulsion = GetComponent<SimplePropulsion>();
}

void CollisionBasedVelocityController::OnEnable() {
  _warningIssuedInPreviousUpdate = false;
  _coolDownInProgress = false;
  waitingToIncreaseSpeed = false;
  if (CollisionWarning* zone = collisionWarning.TryGet()) {
    zone->OnCollisionWarningIssued.Add(this,
                                       &CollisionBasedVelocityController::OnCollisionWarningIssued);
    zone->OnCollisionWarningWithdrawn.Add(
        this, &CollisionBasedVelocityController::OnCollisionWarningWithdrawn);
  }
  state = _speedIncreaseApplied ? State::FullSpeed : State::SlowSpeed;
  switch (startState) {
    case State::SlowSpeed:
      SlowDown();
      break;
    case State::DefaultSpeed:
      DefaultSpeed();
      break;
    case State::FullSpeed:
      // The cool-down flag was cleared above, so this does not wait; if the zone already warns,
      // the throttle is left alone.
      StartRoutine(FullSpeedAhead());
      break;
  }
}

// Its routines stop with it, so that a waiting speed-up cannot fire once it is off.
void CollisionBasedVelocityController::OnDisable() {
  if (CollisionWarning* zone = collisionWarning.TryGet()) {
    zone->OnCollisionWarningIssued.Remove(
        this, &CollisionBasedVelocityController::OnCollisionWarningIssued);
    zone->OnCollisionWarningWithdrawn.Remove(
        this, &CollisionBasedVelocityController::OnCollisionWarningWithdrawn);
  }
  // A stopped routine never reaches the line that clears its flag, so both flags are cleared by
  // hand below.
  StopAllRoutines();
  _coolDownInProgress = false;
  waitingToIncreaseSpeed = false;
  DefaultSpeed();
}

void CollisionBasedVelocityController::SlowDown() {
  // With the flag down, further warnings change nothing and the next withdrawal may start a
  // speed-up.
  _speedIncreaseApplied = false;
  if (WaypointAI* ai = m_waypointAI.TryGet()) ai->SetThrottleLevel(slowDownThrottleLevel);
  state = State::SlowSpeed;
  OnDecreasingSpeed.Raise();
}

void CollisionBasedVelocityController::DefaultSpeed() {
  if (WaypointAI* ai = m_waypointAI.TryGet()) ai->SetThrottleLevel(defaultSpeedAheadThrottleLevel);
}

void CollisionBasedVelocityController::OnCollisionWarningIssued() {
  if (_speedIncreaseApplied) SlowDown();
}

void CollisionBasedVelocityController::OnCollisionWarningWithdrawn() {
  // A warning that comes and goes during the wait does not restart the cool-down: withdrawn at 0
  // s, issued at 3 s and withdrawn at 4 s still gives full speed at about 5 s.
  if (_speedIncreaseApplied || waitingToIncreaseSpeed || !object().active()) return;
  // CoolDown must start first, because FullSpeedAhead reads its flag and could otherwise find it
  // still false and skip the wait.
  StartRoutine(CoolDown());
  StartRoutine(FullSpeedAhead());
}

engine::Routine CollisionBasedVelocityController::CoolDown() {
  _coolDownInProgress = true;
  co_await engine::Seconds(coolDownBeforeConsideringChangingSpeedAgain);
  _coolDownInProgress = false;
}

engine::Routine CollisionBasedVelocityController::FullSpeedAhead() {
  waitingToIncreaseSpeed = true;
  while (_coolDownInProgress) co_await engine::NextFrame();
  // The zone is read only after the wait, and a missing zone counts as clear. If it warns again
  // nothing changes, and the next withdrawal starts over.
  const CollisionWarning* zone = collisionWarning.TryGet();
  if (!zone || !zone->warningIssued) {
    _speedIncreaseApplied = true;
    if (WaypointAI* ai = m_waypointAI.TryGet()) ai->SetThrottleLevel(fullSpeedAheadThrottleLevel);
    state = State::FullSpeed;
    OnIncreasingSpeed.Raise();
  }
  waitingToIncreaseSpeed = false;
}

float CollisionBasedVelocityController::RouteLength() const {
  WaypointAI* ai = m_waypointAI.TryGet();
  return ai ? ai->GetTotalDistance() : 0.0f;
}

float CollisionBasedVelocityController::MaxVelocity() const {
  const WaypointAI* ai = m_waypointAI.TryGet();
  return ai ? ai->MaxVelocity() : 0.0f;
}

// A ship that cannot move has no travel time to give: 0 rather than a division by zero.
float CollisionBasedVelocityController::GetMinTravelTime() const {
  const float speed = fullSpeedAheadThrottleLevel * MaxVelocity();
  return speed > 0 ? RouteLength() / speed : 0.0f;
}

float CollisionBasedVelocityController::GetMaxTravelTime() const {
  // The slow throttle gives the longest time: 1000 units at a maximum velocity of 10 and a level
  // of 0.33 take about 303 s, against 100 s at level 1.
  const float speed = slowDownThrottleLevel * MaxVelocity();
  return speed > 0 ? RouteLength() / speed : 0.0f;
}

float CollisionBasedVelocityController::GetRemainingMinTravel() const {
  const WaypointAI* ai = m_waypointAI.TryGet();
  const float speed = MaxVelocity();
  if (!ai || speed <= 0) return 0.0f;
  // Throttle is left out: 1000 units with 400 travelled at a maximum velocity of 10 leave 60 s.
  return (RouteLength() - ai->GetDistanceTravelled()) / speed;
}

}  // namespace game
