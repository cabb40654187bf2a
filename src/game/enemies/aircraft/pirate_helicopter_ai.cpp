/*
 * Flies the helicopter as a state machine that runs one state per physics step; each state's
 * method moves or loads and then picks the next state, which takes effect on the following step. A
 * caller sets the target and the final destination, then starts the mission. SetTarget also looks
 * up the ship that docking, loading and the release of the slot work on. The slot is held from
 * Docking until ResetLoading gives it back to that ship.
 */
#include "game/enemies/aircraft/pirate_helicopter_ai.h"

#include <glm/geometric.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/enemies/aircraft/pirate_helicopter.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

constexpr float kReachFactor = 1.2f;  // steps' worth of travel that count as there
const glm::vec3 kUp{0, 1, 0};

}  // namespace

void PirateHelicopterAI::Describe(engine::Type<PirateHelicopterAI>& type) {
  using C = PirateHelicopterAI;
  type.Field("state", &C::state)
      .Field("unloadedSpeed", &C::unloadedSpeed, "units a second")
      .Field("loadedSpeed", &C::loadedSpeed, "units a second")
      .Field("spawnpoint", &C::spawnpoint)
      .Field("target", &C::target)
      .Field("finalDestination", &C::finalDestination)
      .Field("stoppingDistance", &C::stoppingDistance, "units")
      .Field("loadingAltitude", &C::loadingAltitude, "units above the goal")
      .Field("loadingTime", &C::loadingTime, "game seconds")
      .Operation("StartNewMission", &C::StartNewMission)
      .Operation("AbortDocking", &C::AbortDocking);
}
REGISTER_COMPONENT(PirateHelicopterAI, engine::Component);

void PirateHelicopterAI::OnEnable() {
  // Each life from the pool starts at the speed its load calls for.
  _pirateHelicopter = GetComponent<PirateHelicopter>();
  const PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
  _currentSpeed = helicopter && helicopter->carryingCargo ? loadedSpeed : unloadedSpeed;
}

void PirateHelicopterAI::OnDisable() {
  state = State::Inbound;
  ResetLoading();
  ResetTargets();
}

void PirateHelicopterAI::SetTarget(engine::SceneObject* newTargetDestination) {
  target = newTargetDestination;
  // Without a ship here, Docking gets no slot and turns for home. A slot still held must be
  // released before the target changes, because ResetLoading returns it to the ship stored here.
  _cargoShip = newTargetDestination ? newTargetDestination->GetComponent<CargoShip>() : nullptr;
}

// Leaves _cargoShip alone; SetTarget is what replaces it.
void PirateHelicopterAI::ResetTargets() {
  spawnpoint = nullptr;
  target = nullptr;
  finalDestination = nullptr;
}

float PirateHelicopterAI::FlyTowards(glm::vec3 point, float dt) {
  engine::SceneObject& self = object();
  self.LookAt(point);
  // Moves a full step even when the point is nearer, so it can pass the point and turn back on the
  // next step. The distance returned is measured after the move.
  self.SetPosition(self.position() + self.forward() * _currentSpeed * dt);
  return glm::distance(self.position(), point);
}

void PirateHelicopterAI::PhysicsStep() {
  const float dt = engine::Time::physicsStepTime();
  switch (state) {
    case State::Inbound:
      Inbound(dt);
      break;
    case State::Docking:
      Docking(dt);
      break;
    case State::ReachedTargetDestiantion:
      ReachedTargetDestiantion();
      break;
    case State::Loading:
      Loading();
      break;
    case State::Outbound:
      Outbound(dt);
      break;
    case State::UnLoading:
      UnLoading();
      break;
    case State::MissionCompleted:
      MissionCompletedState();
      break;
  }
}

void PirateHelicopterAI::Inbound(float dt) {
  const engine::SceneObject* goal = target.TryGet();
  // With no target it stays where it is, still Inbound.
  if (!goal) return;
  targetPosition = goal->position() + kUp * loadingAltitude;
  // At 20 units a second the switch comes within about 24 units of the goal.
  const float left = FlyTowards(targetPosition, dt);
  // The speed term is not scaled by the step: it switches over well before the ship.
  if (_currentSpeed * kReachFactor + stoppingDistance * dt > left) state = State::Docking;
}

void PirateHelicopterAI::Docking(float dt) {
  CargoShip* ship = _cargoShip.TryGet();
  // Asked for only while none is held, so a helicopter keeps one slot throughout its approach. A
  // refusal is not waited out: it goes straight to Outbound.
  if (!_loadingSlot && ship) _loadingSlot = ship->RequestLoadingSlot(&object());
  const engine::SceneObject* slot = _loadingSlot.TryGet();
  if (!slot) {
    state = State::Outbound;
    return;
  }
  // Read again on each step, so the approach follows a slot that moves with its ship.
  _loadingPosition = slot->position() + kUp * loadingAltitude;
  const float left = FlyTowards(_loadingPosition, dt);
  // At 20 units a second and a 0.02 s step it travels 0.4 units, and anything under 0.48 counts as
  // arrived. A reach shorter than half a step could leave it hopping back and forth over the
  // point.
  if (_currentSpeed * kReachFactor * dt > left) state = State::ReachedTargetDestiantion;
}

void PirateHelicopterAI::ReachedTargetDestiantion() {
  SetTarget(target.TryGet());
  const CargoShip* ship = _cargoShip.TryGet();
  // The ship may have been emptied or boarded during the approach, so it is checked again before
  // any time is spent on loading.
  const bool canLoad = _loadingSlot && ship && ship->cargoLevel > 0 && !ship->boardedByPirates();
  state = canLoad ? State::Loading : State::Outbound;
}

void PirateHelicopterAI::Loading() {
  const PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
  const CargoShip* ship = _cargoShip.TryGet();
  const bool carrying = helicopter && helicopter->carryingCargo;
  // The timer starts only when none is running, none has run out and no crate is held; otherwise
  // each physics step would start another.
  if (!_loadingInProgress && !carrying && !_readyToLoad) StartRoutine(LoadingTimer());
  if (_readyToLoad && ship && ship->cargoLevel != 0) ExecuteLoad();
  // Read afresh, because ExecuteLoad may just have loaded a crate.
  const bool loaded = helicopter && helicopter->carryingCargo;
  if (loaded || !ship || ship->cargoLevel == 0) {
    ResetLoading();
    state = State::Outbound;
  }
}

engine::Routine PirateHelicopterAI::LoadingTimer() {
  _loadingInProgress = true;
  co_await engine::Seconds(loadingTime);
  _loadingInProgress = false;
  _readyToLoad = true;
}

void PirateHelicopterAI::ExecuteLoad() {
  CargoShip* ship = _cargoShip.TryGet();
  PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
  engine::SceneObject* crate = ship ? ship->UnloadOneCargoObject() : nullptr;
  if (crate && helicopter) {
    // Clamped as well as loaded, so that the crate hangs under it and it flies at loaded speed.
    helicopter->ClampCargo(crate);
    helicopter->LoadCargo(crate);
  } else {
    engine::log::Warning("{}Could not load cargo as the unloaded cargo is null", object().name());
  }
  // If no crate came, _readyToLoad stays set, and Loading tries again on the next step without
  // another wait, as long as the ship has cargo.
  if (helicopter && helicopter->cargoGameObject) {
    _readyToLoad = false;
    _currentSpeed = loadedSpeed;
  }
}

void PirateHelicopterAI::ResetLoading() {
  // May be called repeatedly: the slot is cleared after its release, so a second call releases
  // nothing.
  if (CargoShip* ship = _cargoShip.TryGet(); ship && _loadingSlot)
    ship->ReleaseLoadingSlot(_loadingSlot.TryGet());
  _loadingSlot = nullptr;
  _loadingInProgress = false;
  _readyToLoad = false;
}

void PirateHelicopterAI::Outbound(float dt) {
  const engine::SceneObject* home = finalDestination.TryGet();
  if (!home) return;
  const float left = FlyTowards(home->position(), dt);
  if (_currentSpeed * kReachFactor * dt > left) state = State::UnLoading;
}

void PirateHelicopterAI::UnLoading() {
  // A flight that turned back before Loading, say from a boarded ship, can still hold its slot. It
  // is given back here, before a new mission replaces the ship.
  ResetLoading();
  _currentSpeed = unloadedSpeed;
  state = State::MissionCompleted;
}

// Runs on every physics step while the state lasts, so a listener has to start a new mission or
// remove the helicopter, or the event is raised again. The crate goes first: a helicopter sent out
// again while still carrying would leave the next ship without loading.
void PirateHelicopterAI::MissionCompletedState() {
  if (PirateHelicopter* helicopter = _pirateHelicopter.TryGet();
      helicopter && helicopter->carryingCargo)
    helicopter->UnloadCargo();
  // Stays last, as a listener may already have changed the state or sent the helicopter away.
  OnMissionCompleted.Raise(this);
}

}  // namespace game
