/*
 * Starts the level's mission through the registered MissionManager whenever this component is
 * enabled, and does nothing when there is no manager.
 */
#include "game/level/missions/in_progress_state.h"

#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void InProgressState::Describe(engine::Type<InProgressState>&) {}
REGISTER_COMPONENT(InProgressState, engine::Component);

void InProgressState::OnEnable() {
  if (MissionManager* manager = LevelSystems::MissionManager()) manager->StartMission();
}

}  // namespace game
