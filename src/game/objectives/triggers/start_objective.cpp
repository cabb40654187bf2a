/*
 * Calls StartObjective on the referenced objective from OnEnable, so enabling again asks for
 * another start; without a reference it does nothing.
 */
#include "game/objectives/triggers/start_objective.h"

#include "engine/scene/field_codec.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void StartObjective::Describe(engine::Type<StartObjective>& type) {
  type.Field("targetObjective", &StartObjective::targetObjective);
}
REGISTER_COMPONENT(StartObjective, engine::Component);

void StartObjective::OnEnable() {
  if (targetObjective) targetObjective->StartObjective();
}

}  // namespace game
