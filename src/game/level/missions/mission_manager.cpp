/*
 * Steps the mission state machine when the level starts and answers the operations that level
 * content invokes by name. Those operations write `state`, while the outcome itself is held by the
 * `Mission` on the same object, so both outcome queries read through to it. EndMission only moves
 * the machine on; the results exist once EvaulateMissionOutcome has been called and the mission
 * has finished its summary.
 */
#include "game/level/missions/mission_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission.h"
#include "game/objectives/kinds/stay_alive_objective_target.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void MissionManager::Describe(engine::Type<MissionManager>& type) {
  type.Field("missionStateFSM", &MissionManager::missionStateFSM, "the mission state machine")
      .Field("goToStateWhenMissionEnds", &MissionManager::goToStateWhenMissionEnds,
             "the state that evaluates the outcome")
      .Operation("StartMission", &MissionManager::StartMission)
      .Operation("ContentComplete", &MissionManager::ContentComplete)
      .Operation("EndMission", &MissionManager::EndMission)
      .Operation("EvaulateMissionOutcome", &MissionManager::EvaulateMissionOutcome);
}
REGISTER_COMPONENT(MissionManager, engine::Component);

// Later uses tolerate an empty `mission`: without one, evaluation does nothing and both outcome
// queries answer false.
void MissionManager::OnCreate() { mission = GetComponent<game::Mission>(); }

void MissionManager::OnEnable() {
  LevelManager::OnStartLevelEvent.Add(this, &MissionManager::OnStartLevel);
}

void MissionManager::OnDisable() {
  LevelManager::OnStartLevelEvent.Remove(this, &MissionManager::OnStartLevel);
}

void MissionManager::OnStartLevel() {
  if (missionStateFSM) missionStateFSM->ChangeState();
}

void MissionManager::StartMission() {
  if (state != State::NotStarted) {
    engine::log::Error("MissionManager can't StartMission as it has already started");
  } else {
    state = State::InProgress;
  }
  StartRoutine(WaitForPlayerToSpawnBeforeWeStartTrackingPlayerDeath());
}

engine::Routine MissionManager::WaitForPlayerToSpawnBeforeWeStartTrackingPlayerDeath() {
  co_await engine::Until([] {
    const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
    return vehicle &&
           vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
  });
  // Relies on the condition above still holding, so the vehicle is not checked for null again;
  // only its survival component is optional.
  if (StayAliveObjectiveTarget* survival =
          PlayerScript::CurrentPlayerVehicle()->GetComponent<StayAliveObjectiveTarget>())
    survival->InProgress();
}

void MissionManager::EvaulateMissionOutcome() {
  engine::log::Warning("MissionManager EvaulateMissionOutcome");
  if (Mission* summarised = mission.TryGet()) summarised->SummarizeMission();
}

// Check this before CheckSuccess, whose false can mean a failed mission, one not yet evaluated or
// no mission at all.
bool MissionManager::missionEvaluated() const { return mission && mission->evaluatedAndSummarized; }

void MissionManager::ContentComplete() {
  if (state != State::ContentComplete) state = State::ContentComplete;
}

void MissionManager::EndMission() {
  if (state == State::Ended) {
    engine::log::Warning("MissionManager can't edn mission as it has already ended");
    return;
  }
  // Set before the machine moves, so whatever the state change triggers already sees Ended, and a
  // repeated call stops at the guard above.
  state = State::Ended;
  if (missionStateFSM && goToStateWhenMissionEnds)
    missionStateFSM->ChangeState(goToStateWhenMissionEnds);
}

bool MissionManager::CheckSuccess() const { return mission && mission->succees; }

}  // namespace game
