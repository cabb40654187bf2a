#pragma once

// A cargo ship's speed governor. It listens to the collision warning zone ahead of the ship and
// sets the ship's throttle: slow at once when the zone becomes occupied, full again only once
// the warning has been withdrawn and a cool-down has passed with the zone still clear. It also
// estimates the ship's travel times for the escort objective.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class CollisionWarning;
class SimplePropulsion;
class WaypointAI;

enum class ShipSpeedState { FullSpeed = 0, SlowSpeed = 1, DefaultSpeed = 2 };
ENUM_NAMES(ShipSpeedState, FullSpeed, SlowSpeed, DefaultSpeed);

class CollisionBasedVelocityController : public engine::Component {
 public:
  using State = ShipSpeedState;

  State state = State::SlowSpeed;
  State startState = State::FullSpeed;
  float slowDownThrottleLevel = 0.33f;  ///< Shares of the ship's maximum velocity.
  float defaultSpeedAheadThrottleLevel = 0.66f;
  float fullSpeedAheadThrottleLevel = 1.0f;
  float coolDownBeforeConsideringChangingSpeedAgain = 5;  ///< Seconds.
  engine::Ref<CollisionWarning> collisionWarning;

  engine::Event<> OnIncreasingSpeed;
  engine::Event<> OnDecreasingSpeed;

  bool coolDownInProgress() const { return _coolDownInProgress; }

  void SlowDown();
  void DefaultSpeed();

  /// Seconds for the whole route at full speed, and at slow speed.
  float GetMinTravelTime() const;
  float GetMaxTravelTime() const;
  /// Seconds for the rest of the route at the maximum velocity.
  float GetRemainingMinTravel() const;

  static void Describe(engine::Type<CollisionBasedVelocityController>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCollisionWarningIssued();
  void OnCollisionWarningWithdrawn();
  engine::Routine CoolDown();
  engine::Routine FullSpeedAhead();
  float RouteLength() const;
  float MaxVelocity() const;

  engine::Ref<WaypointAI> m_waypointAI;
  engine::Ref<SimplePropulsion> m_propulsion;
  bool _speedIncreaseApplied = false;
  bool _warningIssuedInPreviousUpdate = false;
  bool _coolDownInProgress = false;
  bool waitingToIncreaseSpeed = false;
};

}  // namespace game
