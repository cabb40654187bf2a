#include "game/level/missions/mission.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void Mission::Describe(engine::Type<Mission>& type) {
  type.Field("airbourneSpawnpoints", &Mission::airbourneSpawnpoints,
             "where airborne enemies may appear")
      .Field("surfaceSpawnpoints", &Mission::surfaceSpawnpoints, "where surface enemies may appear")
      .Field("missionCriticalObjectiveFailsLevel", &Mission::missionCriticalObjectiveFailsLevel,
             "a failed mission-critical objective ends the mission")
      .Field("completionCutScenePrefab", &Mission::completionCutScenePrefab,
             "the cut-scene of a won mission")
      .Operation("OnMissionCriticalObjectiveFailed", &Mission::OnMissionCriticalObjectiveFailed);
}
REGISTER_COMPONENT(Mission, engine::Component);

void BasicMission::Describe(engine::Type<BasicMission>&) {}
REGISTER_COMPONENT(BasicMission, Mission);

void Mission::OnEnable() {
  PlayerObjectivesManager::OnMissionCriticalObjectiveFailed.Add(
      this, &Mission::OnMissionCriticalObjectiveFailed);
}

void Mission::OnDisable() {
  PlayerObjectivesManager::OnMissionCriticalObjectiveFailed.Remove(
      this, &Mission::OnMissionCriticalObjectiveFailed);
}

void Mission::OnMissionCriticalObjectiveFailed() {
  if (!missionCriticalObjectiveFailsLevel) return;
  TakeFailTextFromFailedObjective();
  if (MissionManager* manager = LevelSystems::MissionManager()) manager->EndMission();
}

void Mission::TakeFailTextFromFailedObjective() {
  PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager();
  PlayerObjective* failed = objectives ? objectives->GetFailedMissionCriticalObjective() : nullptr;
  if (!failed) return;
  const std::string& id = failed->settings.displayFailText.FieldID;
  if (id.empty()) {
    engine::log::Error("OnMissionCriticalObjectiveFailed, no localisation for: {}",
                       failed->object().name());
    return;
  }
  LevelManager* manager = LevelSystems::LevelManager();
  if (!manager || !TextDatabase::Instance) return;
  std::vector<std::string> lines = TextDatabase::Instance->GetLocalizedText(id);
  if (!lines.empty()) manager->failText = lines.front();
}

}  // namespace game
