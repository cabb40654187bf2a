/*
 * Runs a crew's round trip as a state machine stepped once per Update. Inbound and Outbound both
 * travel through MoveTowards and use the distance it returns to decide on arrival, while Boarding
 * waits for the BoardingTimer routine to set _boardingDone. StartNewMission resets the state,
 * speed and flags for another trip but leaves the target and destination as they are.
 */
#include "game/enemies/boats/boarding_crew_ai.h"

#include <glm/geometric.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/enemies/boats/boarding_crew.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

constexpr float kReachFactor = 1.2f;  // frames' worth of travel that count as there
const glm::vec3 kUp{0, 1, 0};

}  // namespace

void BoardingCrewAI::Describe(engine::Type<BoardingCrewAI>& type) {
  using C = BoardingCrewAI;
  type.Field("state", &C::state)
      .Field("unloadedSpeed", &C::unloadedSpeed, "units a second")
      .Field("loadedSpeed", &C::loadedSpeed, "units a second")
      .Field("spawnpoint", &C::spawnpoint)
      .Field("target", &C::target)
      .Field("finalDestination", &C::finalDestination)
      .Field("loadingAltitude", &C::loadingAltitude, "units above the ship")
      .Operation("StartNewMission", &C::StartNewMission);
}
REGISTER_COMPONENT(BoardingCrewAI, engine::Component);

void BoardingCrewAI::OnCreate() { _boardingCrew = GetComponent<BoardingCrew>(); }

void BoardingCrewAI::StartNewMission() {
  state = State::Inbound;
  _currentSpeed = unloadedSpeed;
  _boardingInProgress = false;
  _boardingDone = false;
}

// Returns the distance left after the move, which the callers compare with the next step's reach.
float BoardingCrewAI::MoveTowards(glm::vec3 point, float dt) {
  engine::SceneObject& self = object();
  self.LookAt(point);
  self.SetPosition(self.position() + self.forward() * _currentSpeed * dt);
  return glm::distance(self.position(), point);
}

void BoardingCrewAI::Update() {
  const float dt = engine::Time::frameTime();
  switch (state) {
    case State::Inbound:
      Inbound(dt);
      break;
    case State::ReachedTargetDestiantion:
      ReachedTargetDestiantion();
      break;
    case State::Boarding:
      Boarding();
      break;
    case State::Outbound:
      Outbound(dt);
      break;
    case State::MissionCompleted:
      // Raised again on each Update while the state stays MissionCompleted, so listeners must cope
      // with repeats until StartNewMission is called.
      OnMissionCompleted.Raise(this);
      break;
  }
}

void BoardingCrewAI::Inbound(float dt) {
  const engine::SceneObject* goal = target.TryGet();
  if (!goal) return;
  // The speed is still zero if StartNewMission was never called, since a new component already
  // starts in Inbound.
  if (_currentSpeed == 0) _currentSpeed = unloadedSpeed;
  // Worked out anew each frame, so the crew follows a ship that moves.
  targetPosition = goal->position() + kUp * loadingAltitude;
  const float left = MoveTowards(targetPosition, dt);
  if (_currentSpeed * kReachFactor * dt > left) state = State::ReachedTargetDestiantion;
}

void BoardingCrewAI::ReachedTargetDestiantion() {
  const engine::SceneObject* goal = target.TryGet();
  _cargoShip = goal ? goal->GetComponent<CargoShip>() : nullptr;
  const CargoShip* ship = _cargoShip.TryGet();
  // A target without a CargoShip gives a boarding time of zero.
  _boardingTime = ship ? ship->boardingTime : 0;
  state = State::Boarding;
}

void BoardingCrewAI::Boarding() {
  // The two flags keep a second timer from starting while one runs or after it has finished.
  if (!_boardingInProgress && !_boardingDone) StartRoutine(BoardingTimer());
  if (!_boardingDone) return;
  _currentSpeed = loadedSpeed;
  state = State::Outbound;
}

engine::Routine BoardingCrewAI::BoardingTimer() {
  _boardingInProgress = true;
  co_await engine::Seconds(_boardingTime);
  _boardingInProgress = false;
  _boardingDone = true;
}

void BoardingCrewAI::Outbound(float dt) {
  const engine::SceneObject* home = finalDestination.TryGet();
  if (!home) return;
  const float left = MoveTowards(home->position(), dt);
  if (_currentSpeed * kReachFactor * dt > left) state = State::MissionCompleted;
}

}  // namespace game
