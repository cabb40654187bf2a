/*
 * Steers an object along a list of waypoints and commands the speed of the SimplePropulsion beside
 * it, which does the moving. Initialize places the ship, measures the route and applies the
 * starting actions; Enroute sets it going, and PhysicsStep then steers, adds up the distance and
 * tests for arrival. ReachedCurrentWaypoint picks the next index or ends the route according to
 * mode and direction. The length behind progress comes from simulating the trip with the same
 * steering function that flies it.
 */
#include "game/world/navigation/waypoint_ai.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/vectors.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/world/navigation/simple_propulsion.h"

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// Projects the point onto the line and clamps the share t to the segment. From (0,0,0) to
// (10,0,0), the point (13,0,4) gives t = 130 / 100, clamped to 1, so the end is returned.
// Coinciding ends would divide by zero and return early.
glm::vec3 ClosestPointOnSegment(glm::vec3 start, glm::vec3 end, glm::vec3 point) {
  const glm::vec3 line = end - start;
  const float lengthSquared = glm::dot(line, line);
  if (lengthSquared == 0.0f) return start;
  const float t = std::clamp(glm::dot(point - start, line) / lengthSquared, 0.0f, 1.0f);
  return start + line * t;
}

}  // namespace

void WaypointAI::Describe(engine::Type<WaypointAI>& type) {
  type.Field("state", &WaypointAI::state)
      .Field("progress", &WaypointAI::progress, "share of the route, 0..1")
      .Field("currentWayPoint", &WaypointAI::currentWayPoint)
      .Field("targetThrottleLevel", &WaypointAI::targetThrottleLevel, "share of maxVelocity")
      .Field("initialized", &WaypointAI::initialized)
      .Field("mode", &WaypointAI::mode)
      .Field("restrictTo2D", &WaypointAI::restrictTo2D)
      .Field("moveShipToFirstWaypointAtStart", &WaypointAI::moveShipToFirstWaypointAtStart)
      .Field("slowDownToStandStillAtEnd", &WaypointAI::slowDownToStandStillAtEnd)
      .Field("continueForwardAfterLastWaypoint", &WaypointAI::continueForwardAfterLastWaypoint)
      .Field("direction", &WaypointAI::direction)
      .Field("turningSpeed", &WaypointAI::turningSpeed, "degrees per second")
      .Field("allWaypointsAtStartAction", &WaypointAI::allWaypointsAtStartAction)
      .Field("currentWaypointAction", &WaypointAI::currentWaypointAction)
      .Field("onEnrouteToWaypointAction", &WaypointAI::onEnrouteToWaypointAction)
      .Field("reachedWaypointAction", &WaypointAI::reachedWaypointAction)
      .Field("allWaypointsOnFinishAction", &WaypointAI::allWaypointsOnFinishAction)
      .Field("messageTargetGameObject", &WaypointAI::messageTargetGameObject, "object name")
      .Field("message", &WaypointAI::message, "operation sent at the end")
      .Field("wayPoints", &WaypointAI::wayPoints)
      .Field("currentWaypointIndex", &WaypointAI::currentWaypointIndex)
      .Operation("Initialize", &WaypointAI::Initialize)
      .Operation("ResetComponent", &WaypointAI::ResetComponent)
      .Operation("Enroute", &WaypointAI::Enroute)
      .Operation("ClearWaypoints", &WaypointAI::ClearWaypoints)
      .Operation("SetMaximumVelocity", &WaypointAI::SetMaximumVelocity)
      .Operation("SetAcceleration", &WaypointAI::SetAcceleration)
      .Operation("SetThrottleLevel", &WaypointAI::SetThrottleLevel)
      .Operation("SetTargetVelocity", &WaypointAI::SetTargetVelocity);
}
REGISTER_COMPONENT(WaypointAI, engine::Component);

// Initialize calls this itself if it runs first. A second run is harmless, as it just looks up the
// propulsion again.
void WaypointAI::OnCreate() {
  m_propulsion = GetComponent<SimplePropulsion>();
  m_isAwake = true;
}

// The distance travelled is measured from here, so a pose written while the object was off
// (or by `Initialize`) is never counted as travel.
void WaypointAI::OnEnable() { m_previousPosition = object().position(); }

// Without a propulsion this reads as 0, which TracePathLength takes to mean that no route can be
// measured.
float WaypointAI::MaxVelocity() const {
  const SimplePropulsion* propulsion = m_propulsion.TryGet();
  return propulsion ? propulsion->maxVelocity : 0.0f;
}

float WaypointAI::CurrentVelocity() const {
  const SimplePropulsion* propulsion = m_propulsion.TryGet();
  return propulsion ? propulsion->currentVelocity : 0.0f;
}

float WaypointAI::GetThrottleLevel() const {
  const SimplePropulsion* propulsion = m_propulsion.TryGet();
  return propulsion ? propulsion->CurrentThrottleLevel() : 0.0f;
}

engine::SceneObject* WaypointAI::GetEndWaypoint() const {
  return wayPoints.empty() ? nullptr : wayPoints.back().TryGet();
}

// Returns null both for an index outside the list and for a waypoint that no longer exists, so
// callers may ask for i - 1 or i + 1 without checking the range.
engine::SceneObject* WaypointAI::WaypointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(wayPoints.size())) return nullptr;
  return wayPoints[index].TryGet();
}

// ChangeVelocity clamps the value to 0..maxVelocity and ignores it while the object is inactive.
void WaypointAI::RequestVelocity(float velocity) {
  if (SimplePropulsion* propulsion = m_propulsion.TryGet()) propulsion->ChangeVelocity(velocity);
}

void WaypointAI::AddWaypoints(const std::vector<engine::SceneObject*>& waypoints) {
  for (engine::SceneObject* waypoint : waypoints)
    if (waypoint) wayPoints.emplace_back(waypoint);
}

// Stores what it is given, without the null check of AddWaypoints. An entry that does not resolve
// makes the path length fall back to straight legs and stops UpdateEnroute with an error when its
// turn comes.
void WaypointAI::AddWaypoint(engine::SceneObject* waypoint) { wayPoints.emplace_back(waypoint); }

void WaypointAI::SetMaximumVelocity(float velocity) {
  // Initialization comes first here and in the three setters below because it requests velocity 0;
  // run after a speed request, it would cancel it.
  if (!initialized) Initialize();
  if (SimplePropulsion* propulsion = m_propulsion.TryGet()) propulsion->maxVelocity = velocity;
}

void WaypointAI::SetAcceleration(float acceleration) {
  if (!initialized) Initialize();
  if (SimplePropulsion* propulsion = m_propulsion.TryGet()) propulsion->acceleration = acceleration;
}

void WaypointAI::SetThrottleLevel(float level) {
  if (!initialized) Initialize();
  RequestVelocity(MaxVelocity() * level);
}

void WaypointAI::SetTargetVelocity(float velocity) {
  if (!initialized) Initialize();
  RequestVelocity(velocity);
}

void WaypointAI::ResetComponent() {
  currentWayPoint = nullptr;
  currentWaypointIndex = 0;
  m_distanceTravelled = 0;
  state = State::Idle;
  progress = 0;
  m_travelTime = 0;
  RequestVelocity(0);
}

// Can be called again to restart a route. The order matters: the ship is placed before its
// position is recorded and before the route is traced, because TracePathLength may start from the
// ship itself.
void WaypointAI::Initialize() {
  if (!m_isAwake) OnCreate();
  initialized = false;
  ResetComponent();

  engine::SceneObject& self = object();
  if (moveShipToFirstWaypointAtStart && wayPoints.size() >= 2 && WaypointAt(0) && WaypointAt(1)) {
    glm::vec3 start = WaypointAt(0)->position();
    glm::vec3 next = WaypointAt(1)->position();
    // In the plane both points take the ship's own height, so it keeps its altitude and faces
    // level.
    if (restrictTo2D) start.y = next.y = self.position().y;
    self.SetPosition(start);
    self.LookAt(next);
    self.SnapPose();
    // The ship now stands on waypoint 0, so the first one to reach is 1.
    currentWaypointIndex = 1;
    currentWayPoint = WaypointAt(1);
  } else if (moveShipToFirstWaypointAtStart && wayPoints.size() == 1) {
    engine::log::Error(
        "WaypointAI needs at least two Waypoints when moveShipToFirstWaypointAtStart is enabled");
  } else if (wayPoints.empty()) {
    engine::log::Warning("WaypointAI on {} needs at least one waypoint", self.name());
  }
  // Reached with the index still at 0 when the ship was not moved, so it first has to fly to
  // waypoint 0.
  if (!currentWayPoint) currentWayPoint = WaypointAt(currentWaypointIndex);
  m_previousPosition = self.position();

  if (!wayPoints.empty()) {
    const engine::SceneObject* current = currentWayPoint.TryGet();
    const float straight = current ? glm::distance(self.position(), current->position()) : 0.0f;
    // UpdateEnroute takes a growing distance as a sign of arrival, so the first comparison needs a
    // value above the true distance: a waypoint 100 units away starts at about 314.
    m_previousDistanceToTarget = 3.1415927f * straight;
  }
  // Cleared first, so that a receiver found by an earlier run is not kept when the message is now
  // empty.
  m_messageTarget = nullptr;
  if (!message.empty() && engine::World::Exists())
    m_messageTarget = engine::World::Get().Find(messageTargetGameObject);

  m_exactPathLength = TracePathLength();

  for (const auto& waypoint : wayPoints)
    ExecuteWaypointAction(waypoint.TryGet(), allWaypointsAtStartAction);
  // Applied after the action for all waypoints, so it has the last word on the current one: all
  // can be disabled and just this one enabled.
  ExecuteWaypointAction(currentWayPoint.TryGet(), currentWaypointAction);
  initialized = true;
}

// Compares with the waypoint's own active flag and calls SetActive only for a real change. Other
// actions leave the waypoint as it is.
void WaypointAI::ExecuteWaypointAction(engine::SceneObject* waypoint, WaypointAction action) {
  if (!waypoint) return;
  if (action == WaypointAction::Enable && !waypoint->activeSelf()) waypoint->SetActive(true);
  if (action == WaypointAction::Disable && waypoint->activeSelf()) waypoint->SetActive(false);
}

// Also the command that sends a ship in OnCommandOneAtATime on from a waypoint: the index was
// already advanced on arrival, so it heads for the next one.
void WaypointAI::Enroute() {
  if (wayPoints.empty()) {
    engine::log::Warning("WaypointAI can't start Enroute as there are no waypoints");
    return;
  }
  state = State::Enroute;
  // A targetThrottleLevel of 0.5 with a maximum of 40 asks for 20 units per second.
  RequestVelocity(targetThrottleLevel * MaxVelocity());
  ExecuteWaypointAction(currentWayPoint.TryGet(), onEnrouteToWaypointAction);
}

void WaypointAI::PhysicsStep() {
  if (state == State::ReachedDestination && !continueForwardAfterLastWaypoint) {
    // Each request restarts the brake, so this repeats until the ship stands still.
    if (GetThrottleLevel() != 0.0f) RequestVelocity(0);
  } else if (state == State::Idle && mode == Mode::OnCommandOneAtATime && initialized) {
    // Waiting at a waypoint for its next command, it stays at rest whatever speed a lead's
    // distance keeping asks of it meanwhile: that speed is for the way on.
    if (GetThrottleLevel() != 0.0f) RequestVelocity(0);
  } else if (state == State::Enroute) {
    m_travelTime += engine::Time::physicsStepTime();
    UpdateEnroute();
  }
  // Recorded last, because UpdateDistanceTravelled measures from the previous step's position, and
  // in every state, so that drifting while idle is not counted once the ship is under way again.
  m_previousPosition = object().position();
}

// One step of flight. Arrival is decided in two stages: the ship first comes within its stopping
// distance, and the waypoint counts as reached when the distance then starts to grow, or when a
// ship that stops at each waypoint has come to rest.
void WaypointAI::UpdateEnroute() {
  const engine::SceneObject* target = WaypointAt(currentWaypointIndex);
  if (!target) {
    engine::log::Error("WaypointAI.UpdateEnroute: wayPoints[currentWaypointIndex]!= null");
    return;
  }
  UpdateSteering(*target);
  UpdateDistanceTravelled();
  UpdateProgress();

  const float distance = GetDistanceToWaypoint(currentWaypointIndex);
  distanceToCurrentWaypoint = distance;
  // The approach flag stays set until arrival. It cannot be recomputed each step, since the
  // stopping distance shrinks as the ship brakes.
  if (!m_approachingWaypoint && distance < GetStoppingDistance()) {
    m_approachingWaypoint = true;
    if (mode == Mode::OnCommandOneAtATime) RequestVelocity(0);
  }
  // A follower told to stop at each waypoint brakes harder than it accelerates and so comes to
  // rest short of it; at a standstill it has arrived as far as it will.
  const bool stoppedShort =
      mode == Mode::OnCommandOneAtATime && m_approachingWaypoint && CurrentVelocity() <= 0.0f;
  // With distances of 3.0, 1.2 and 1.5 in successive steps, arrival falls on the third, just after
  // the closest pass. An exact hit is never needed.
  if (m_approachingWaypoint && (distance > m_previousDistanceToTarget || stoppedShort))
    ReachedCurrentWaypoint();
  m_previousDistanceToTarget = distance;
}

void WaypointAI::UpdateSteering(const engine::SceneObject& target) {
  engine::SceneObject& self = object();
  const glm::vec3 dir = CalculateSteeringVector(self.position(), self.forward(), target.position(),
                                                engine::Time::physicsStepTime());
  // LookAt takes a point, so the direction is added to the position. A zero direction would give
  // nothing to face, and the heading is kept.
  if (dir != glm::vec3(0)) self.LookAt(self.position() + dir);
}

// Returns the heading after one step of turning and changes no state. UpdateSteering uses it for
// the real ship and TracePathLength for the simulated one, so a change here alters both the flight
// and the measured length.
glm::vec3 WaypointAI::CalculateSteeringVector(glm::vec3 currentPosition, glm::vec3 currentDirection,
                                              glm::vec3 targetPosition, float deltaTime) const {
  glm::vec3 toTarget = targetPosition - currentPosition;
  // Flattened before normalizing, so that the directions compared are of unit length within the
  // plane.
  if (restrictTo2D) {
    toTarget.y = 0;
    currentDirection.y = 0;
  }
  toTarget = engine::Normalized(toTarget);
  currentDirection = engine::Normalized(currentDirection);
  // At 90 degrees per second and a step of 0.02 seconds the ship turns by at most 1.8 degrees,
  // about 0.031 radians.
  const float maxRadians = turningSpeed * kDegreesToRadians * deltaTime;
  // Facing straight away from the target, any turn will do; a ship turns about the vertical.
  // (A turn about some other axis would tilt it, and in the plane it would be levelled straight
  // back onto the same heading, step after step.)
  if (currentDirection != glm::vec3(0) && glm::dot(currentDirection, toTarget) < -0.99999f &&
      std::abs(currentDirection.y) < 0.9f)
    return glm::angleAxis(maxRadians, glm::vec3(0, 1, 0)) * currentDirection;
  return engine::RotateTowards(currentDirection, toTarget, maxRadians, 0.0f);
}

void WaypointAI::UpdateDistanceTravelled() {
  m_distanceTravelled += glm::distance(object().position(), m_previousPosition);
}

// 150 units flown on a route of 600 gives 0.25. The flown distance can exceed the traced one,
// hence the clamp; an unmeasured route reports 0.
void WaypointAI::UpdateProgress() {
  progress = m_exactPathLength > 0 ? std::clamp(m_distanceTravelled / m_exactPathLength, 0.0f, 1.0f)
                                   : 0.0f;
}

// Which end is last depends on the direction: of four waypoints it is index 3 outbound and index 0
// inbound.
bool WaypointAI::CheckIfLastWayPoint() const {
  if (direction == Direction::outbound)
    return currentWaypointIndex == static_cast<int>(wayPoints.size()) - 1;
  return currentWaypointIndex == 0;
}

// The receiver was looked up by Initialize, so a later change of messageTargetGameObject has no
// effect until that runs again.
void WaypointAI::EndRoute() {
  if (engine::SceneObject* receiver = m_messageTarget.TryGet()) receiver->Send(message);
  // With this off, PhysicsStep still brakes in the new state unless
  // continueForwardAfterLastWaypoint is set.
  if (slowDownToStandStillAtEnd) RequestVelocity(0);
  state = State::ReachedDestination;
  progress = 1;
}

// Applies the arrival action, then either handles the end of the route or moves the index one
// waypoint on. The approach flag is cleared first, so that the next target gets an approach of its
// own.
void WaypointAI::ReachedCurrentWaypoint() {
  m_approachingWaypoint = false;
  ExecuteWaypointAction(currentWayPoint.TryGet(), reachedWaypointAction);

  if (CheckIfLastWayPoint()) {
    switch (mode) {
      case Mode::OnCommand:
      case Mode::OnCommandOneAtATime:
      case Mode::OneShot:
        EndRoute();
        break;
      case Mode::OneShotPingPong:
        // Out to the end, then back to waypoint 0, where it ends as OneShot does.
        if (direction == Direction::outbound)
          direction = Direction::inbound;
        else
          EndRoute();
        break;
      case Mode::Loop:
        currentWaypointIndex = 0;
        direction = Direction::outbound;
        state = State::Enroute;
        break;
      case Mode::PingPong:
        // Only the direction turns; the index stays on the end waypoint. With four waypoints it
        // remains 3, and the next arrival there, no longer the last one inbound, moves it to 2.
        direction = direction == Direction::outbound ? Direction::inbound : Direction::outbound;
        break;
    }
    // Raised at each end the ship reaches, so also after every lap of Loop and at every turn of
    // the ping-pong modes, not just when the route is over.
    OnReachedLastWaypoint.Raise();
    for (const auto& waypoint : wayPoints)
      ExecuteWaypointAction(waypoint.TryGet(), allWaypointsOnFinishAction);
  } else {
    // The last waypoint in this direction was ruled out above, so the step stays within the list.
    currentWaypointIndex += direction == Direction::outbound ? 1 : -1;
    ExecuteWaypointAction(WaypointAt(currentWaypointIndex), currentWaypointAction);
    // The next waypoint is already chosen, but the ship waits for another Enroute before it goes
    // there.
    if (mode == Mode::OnCommandOneAtATime) state = State::Idle;
  }
  // Done after both branches, since either may have changed the index.
  currentWayPoint = WaypointAt(currentWaypointIndex);
}

// The distance needed to stop at the rate of acceleration, v * v / (2 * a). At 20 units per second
// and an acceleration of 5, t is 4 and the result 80 - 40 = 40 units. Brake works breakFactor
// times faster, so at a factor of 2 the ship rests after about 20. Without a positive acceleration
// the result is 0, and no distance falls below that.
float WaypointAI::GetStoppingDistance() const {
  const SimplePropulsion* propulsion = m_propulsion.TryGet();
  if (!propulsion || propulsion->acceleration <= 0) return 0.0f;
  const float v = propulsion->currentVelocity;
  const float a = propulsion->acceleration;
  const float t = v / a;
  return v * t - 0.5f * a * t * t;
}

float WaypointAI::GetDistanceToWaypoint(int index) const {
  const engine::SceneObject* waypoint = WaypointAt(index);
  // A missing waypoint reads as distance 0; UpdateEnroute returns before it gets here in that
  // case.
  if (!waypoint) return 0.0f;
  glm::vec3 target = waypoint->position();
  const glm::vec3 own = object().position();
  if (restrictTo2D) target.y = own.y;
  return glm::distance(own, target);
}

float WaypointAI::GetTotalDistance() {
  // A length of 0 also means not yet measured: a trace made while the maximum velocity was 0
  // returns 0, and this call repeats it once a speed is set.
  if (m_exactPathLength == 0) m_exactPathLength = TracePathLength();
  return m_exactPathLength;
}

// Adds up the straight legs and ignores the room needed for turns. The leg from the ship to
// waypoint 0 counts only if the ship does not start there. A missing waypoint drops both legs that
// touch it.
float WaypointAI::SimplePathLength() const {
  if (wayPoints.empty()) return 0.0f;
  float length = 0;
  if (!moveShipToFirstWaypointAtStart && WaypointAt(0))
    length += glm::distance(object().position(), WaypointAt(0)->position());
  for (int i = 1; i < static_cast<int>(wayPoints.size()); ++i) {
    const engine::SceneObject* from = WaypointAt(i - 1);
    const engine::SceneObject* to = WaypointAt(i);
    if (from && to) length += glm::distance(from->position(), to->position());
  }
  return length;
}

// Flies the route in a loop at full speed, one target frame per step, and sums the steps, so wide
// turns are included in the length. The ship itself is not moved. Without a speed or waypoints the
// result is 0.
float WaypointAI::TracePathLength() const {
  // A route that takes longer than this many ticks of steering (two days of travel, a fraction
  // of a second's work) is never ended. Counted, not timed: a busy machine must not trace a
  // shorter route than a quiet one.
  constexpr std::int64_t kMaxTraceSteps = 10'000'000;
  if (MaxVelocity() <= 0 || wayPoints.empty()) return 0.0f;
  // There is no route to trace from waypoint 0 without a waypoint 1.
  if (moveShipToFirstWaypointAtStart && wayPoints.size() < 2) return 0.0f;
  // Checked once for the whole list, because the loop below dereferences waypoints without testing
  // them.
  for (const auto& waypoint : wayPoints)
    if (!waypoint) return SimplePathLength();

  const float frameRate = static_cast<float>(engine::Time::targetFrameRate());
  const float dt = 1.0f / frameRate;
  glm::vec3 position = object().position();
  glm::vec3 heading = object().forward();
  int target = 0;
  if (moveShipToFirstWaypointAtStart) {
    position = WaypointAt(0)->position();
    heading = WaypointAt(0)->forward();
    target = 1;
  }
  const int last = static_cast<int>(wayPoints.size()) - 1;
  auto distanceTo = [&](int index) {
    glm::vec3 goal = WaypointAt(index)->position();
    if (restrictTo2D) goal.y = position.y;
    return glm::distance(position, goal);
  };

  // Starts at the largest float so that the first step cannot count as passing the waypoint.
  float previous = std::numeric_limits<float>::max();
  float sum = 0;
  for (std::int64_t steps = 1;; ++steps) {
    heading = CalculateSteeringVector(position, heading, WaypointAt(target)->position(), dt);
    // At 60 units per second and 60 frames per second each step is 1 unit long.
    const glm::vec3 step = heading * MaxVelocity() / frameRate;
    sum += glm::length(step);
    position += step;
    float distance = distanceTo(target);
    // The same sign of arrival as in flight: the distance has begun to grow. No stopping distance
    // is involved, since the simulated ship never slows down.
    if (distance > previous) {
      if (target == last) break;
      ++target;
      // Measured afresh, so that previous holds the distance to the new target; the old one would
      // make the next, farther waypoint look passed at once.
      distance = distanceTo(target);
    }
    if (steps >= kMaxTraceSteps) {
      const float simple = SimplePathLength();
      engine::log::Error("WaypointAI Path Trace Failed, took too long, reached waypoint {}",
                         target);
      engine::log::Error("WaypointAI TracePathLength.tracedDistance {} on {}", sum,
                         object().name());
      engine::log::Error(
          "WaypointAI TracePathLength.tracedDistance, revert to SimplePathLength {} on {}", simple,
          object().name());
      // The sum traced so far goes to the log only; callers get the straight-line length.
      return simple;
    }
    previous = distance;
  }
  return sum;
}

// The strict comparison lets the lower index win a tie. An empty list gives 0, which WaypointAt
// then resolves to null.
int WaypointAI::GetClosestWaypointIndex(glm::vec3 position) const {
  int closest = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(wayPoints.size()); ++i) {
    const engine::SceneObject* waypoint = WaypointAt(i);
    if (!waypoint) continue;
    const float distance = glm::distance(waypoint->position(), position);
    if (distance < best) {
      best = distance;
      closest = i;
    }
  }
  return closest;
}

// Measures just the two legs that meet at the nearest waypoint and returns the closer point. For
// waypoints at x = 0, 10 and 20 and a position of (12, 0, 3), the nearest is index 1; the leg
// before it offers x = 10, the leg after it x = 12, and the second wins.
glm::vec3 WaypointAI::GetClosestPointOnPath(glm::vec3 position) const {
  const glm::vec3 none(std::numeric_limits<float>::max());
  const int i = GetClosestWaypointIndex(position);
  glm::vec3 a = none;
  glm::vec3 b = none;
  const engine::SceneObject* at = WaypointAt(i);
  // Callers must test for this value, the largest float in each component; it also comes back when
  // the nearest waypoint has no neighbour.
  if (!at) return none;
  if (const engine::SceneObject* before = WaypointAt(i - 1))
    a = ClosestPointOnSegment(before->position(), at->position(), position);
  if (const engine::SceneObject* after = WaypointAt(i + 1))
    b = ClosestPointOnSegment(at->position(), after->position(), position);
  // The sentinel's distance overflows to infinity, which loses every comparison it should.
  return glm::distance(a, position) <= glm::distance(b, position) ? a : b;
}

}  // namespace game
