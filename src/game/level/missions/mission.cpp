#include "game/level/missions/mission.h"

#include "engine/scene/field_codec.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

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

void Mission::OnMissionCriticalObjectiveFailed() {
  if (!missionCriticalObjectiveFailsLevel) return;
  if (MissionManager* manager = LevelSystems::MissionManager()) manager->EndMission();
}

}  // namespace game
