#pragma once

// Steers its object along an authored list of waypoints over the `SimplePropulsion` beside it.
// It turns towards the current waypoint at a limited rate, counts a waypoint reached on the
// first physics step at which the distance to it grows again after the object came within its
// stopping distance, and then moves on as its mode says: stop at the end, loop, or turn back.
// It also keeps the distance travelled and the share of the traced route that it makes.
//
// Level scripts fill the list, set the mode and flags, call `Initialize` and then `Enroute`, and
// watch `state`.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace game {

class SimplePropulsion;

enum class WaypointAIMode {
  OnCommand = 0,
  OnCommandOneAtATime = 1,
  OneShot = 2,
  OneShotPingPong = 3,
  Loop = 4,
  PingPong = 5,
};
ENUM_NAMES(WaypointAIMode, OnCommand, OnCommandOneAtATime, OneShot, OneShotPingPong, Loop,
           PingPong);

enum class WaypointAIState { Idle = 0, Enroute = 1, ReachedDestination = 2 };
ENUM_NAMES(WaypointAIState, Idle, Enroute, ReachedDestination);

enum class WaypointAIDirection { outbound = 0, inbound = 1 };
ENUM_NAMES(WaypointAIDirection, outbound, inbound);

enum class WaypointAction { DoNothing = 0, Enable = 1, Disable = 2 };
ENUM_NAMES(WaypointAction, DoNothing, Enable, Disable);

class WaypointAI : public engine::Component {
 public:
  using Mode = WaypointAIMode;
  using State = WaypointAIState;
  using Direction = WaypointAIDirection;

  State state = State::Idle;
  float progress = 0;  ///< Share of the traced route travelled, 0..1.
  engine::Ref<engine::SceneObject> currentWayPoint;
  float targetThrottleLevel = 0.75f;  ///< Share of maxVelocity that `Enroute` asks for.
  bool initialized = false;
  Mode mode = Mode::OnCommand;
  bool restrictTo2D = false;
  bool moveShipToFirstWaypointAtStart = false;
  bool slowDownToStandStillAtEnd = false;
  bool continueForwardAfterLastWaypoint = false;
  Direction direction = Direction::outbound;
  float turningSpeed = 0.075f;  ///< Degrees per second.
  WaypointAction allWaypointsAtStartAction = WaypointAction::DoNothing;
  WaypointAction currentWaypointAction = WaypointAction::DoNothing;
  WaypointAction onEnrouteToWaypointAction = WaypointAction::DoNothing;
  WaypointAction reachedWaypointAction = WaypointAction::DoNothing;
  WaypointAction allWaypointsOnFinishAction = WaypointAction::DoNothing;
  std::string messageTargetGameObject;
  std::string message;
  std::vector<engine::Ref<engine::SceneObject>> wayPoints;
  int currentWaypointIndex = 0;
  float distanceToCurrentWaypoint = 0;

  /// Raised at each end of the list; once per lap in `Loop`.
  engine::Event<> OnReachedLastWaypoint;

  float MaxVelocity() const;
  float CurrentVelocity() const;
  float TravelTime() const { return m_travelTime; }
  engine::SceneObject* GetEndWaypoint() const;

  void Initialize();
  void ResetComponent();
  void Enroute();

  void ClearWaypoints() { wayPoints.clear(); }
  void AddWaypoints(const std::vector<engine::SceneObject*>& waypoints);
  void AddWaypoint(engine::SceneObject* waypoint);

  void SetMaximumVelocity(float velocity);
  void SetAcceleration(float acceleration);
  void SetThrottleLevel(float level);
  void SetTargetVelocity(float velocity);

  /// currentVelocity / maxVelocity of the propulsion; 0 while maxVelocity is 0.
  float GetThrottleLevel() const;
  int GetCurrentWaypointIndex() const { return currentWaypointIndex; }
  float GetDistanceTravelled() const { return m_distanceTravelled; }
  /// The traced route length, traced on first use.
  float GetTotalDistance();

  float SimplePathLength() const;
  /// Simulates the route at the target frame rate; falls back to `SimplePathLength` when the
  /// trace runs over 2 s of wall-clock time.
  float TracePathLength() const;
  /// v² / 2a of the propulsion.
  float GetStoppingDistance() const;
  float GetDistanceToWaypoint(int index) const;
  int GetClosestWaypointIndex(glm::vec3 position) const;
  /// The nearest point on the two legs that meet at the nearest waypoint.
  glm::vec3 GetClosestPointOnPath(glm::vec3 position) const;

  void ExecuteWaypointAction(engine::SceneObject* waypoint, WaypointAction action);
  /// `currentDirection` turned towards the target by at most one step of `turningSpeed`.
  glm::vec3 CalculateSteeringVector(glm::vec3 currentPosition, glm::vec3 currentDirection,
                                    glm::vec3 targetPosition, float deltaTime) const;
  bool CheckIfLastWayPoint() const;

  static void Describe(engine::Type<WaypointAI>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  void UpdateEnroute();
  void UpdateSteering(const engine::SceneObject& target);
  void ReachedCurrentWaypoint();
  void UpdateDistanceTravelled();
  void UpdateProgress();
  void EndRoute();
  engine::SceneObject* WaypointAt(int index) const;
  void RequestVelocity(float velocity);

  engine::Ref<engine::SceneObject> m_messageTarget;
  float m_previousDistanceToTarget = 0;
  float m_distanceTravelled = 0;
  engine::Ref<SimplePropulsion> m_propulsion;
  float m_exactPathLength = 0;
  float m_travelTime = 0;
  bool m_isAwake = false;
  glm::vec3 m_previousPosition{0};
  bool m_approachingWaypoint = false;
};

}  // namespace game
