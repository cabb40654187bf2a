#include "game/level/missions/mission_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission.h"

namespace game {

void MissionManager::Describe(engine::Type<MissionManager>& type) {
  type.Field("missionStateFSM", &MissionManager::missionStateFSM, "the mission state machine")
      .Field("goToStateWhenMissionEnds", &MissionManager::goToStateWhenMissionEnds,
             "the state that evaluates the outcome")
      .Operation("StartMission", &MissionManager::StartMission)
      .Operation("ContentComplete", &MissionManager::ContentComplete)
      .Operation("EndMission", &MissionManager::EndMission);
}
REGISTER_COMPONENT(MissionManager, engine::Component);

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
    return;
  }
  state = State::InProgress;
}

void MissionManager::ContentComplete() {
  if (state != State::ContentComplete) state = State::ContentComplete;
}

void MissionManager::EndMission() {
  if (state == State::Ended) {
    engine::log::Warning("MissionManager can't edn mission as it has already ended");
    return;
  }
  state = State::Ended;
  if (missionStateFSM && goToStateWhenMissionEnds)
    missionStateFSM->ChangeState(goToStateWhenMissionEnds);
}

bool MissionManager::CheckSuccess() const { return mission && mission->succees; }

}  // namespace game
