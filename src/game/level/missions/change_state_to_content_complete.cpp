#include "game/level/missions/change_state_to_content_complete.h"

#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void ChangeStateToContentComplete::Describe(engine::Type<ChangeStateToContentComplete>&) {}
REGISTER_COMPONENT(ChangeStateToContentComplete, engine::Component);

void ChangeStateToContentComplete::OnEnable() {
  // Like ContentComplete(), this applies even after the mission has ended.
  if (MissionManager* manager = LevelSystems::MissionManager()) manager->ContentComplete();
}

}  // namespace game
