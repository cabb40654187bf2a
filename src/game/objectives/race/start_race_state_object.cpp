/*
 * Runs a routine at each enable that freezes the player's vehicle, starts the race target, waits
 * until its sub-state reads Racing, then lifts the freeze and advances the state machine above.
 * The vehicle and body found at the start stay in members, so the same ones are released at the
 * end.
 */
#include "game/objectives/race/start_race_state_object.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/objectives/race/race_objective_target.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void StartRaceStateObject::Describe(engine::Type<StartRaceStateObject>& type) {
  type.Field("raceObjectiveTarget", &StartRaceStateObject::raceObjectiveTarget);
}
REGISTER_COMPONENT(StartRaceStateObject, engine::Component);

void StartRaceStateObject::OnCreate() {
  engine::SceneObject* above = object().parent();
  _targetStateMachine = above ? above->GetComponentInParent<GameObjectStateMachine>() : nullptr;
}

void StartRaceStateObject::OnEnable() { StartRoutine(StartingRace()); }

engine::Routine StartRaceStateObject::StartingRace() {
  _playerVehicle = PlayerScript::CurrentPlayerVehicle();
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet()) {
    vehicle->DisablePlayerControl();
    _playerVehicleRigidbody = vehicle->m_rigidbody;
    if (engine::RigidBody* body = _playerVehicleRigidbody.TryGet()) body->FreezeAll();
  }
  // The hold is already in place here, so the countdown begins with a vehicle that can't move.
  raceObjectiveTarget->StartRace();
  while (raceObjectiveTarget->inProgressSubState !=
         RaceObjectiveTarget::InProgressSubState::Racing) {
    co_await engine::NextFrame();
  }
  // Resolved again after the wait, as either object may have gone meanwhile.
  if (engine::RigidBody* body = _playerVehicleRigidbody.TryGet()) body->FreezeNone();
  if (PlayerVehicle* vehicle = _playerVehicle.TryGet()) vehicle->EnablePlayerControl(true);
  if (GameObjectStateMachine* machine = _targetStateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
