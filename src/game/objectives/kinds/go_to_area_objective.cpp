/*
 * Describes no fields, so the component registers with nothing to author.
 */
#include "game/objectives/kinds/go_to_area_objective.h"

namespace game {

void GoToAreaObjective::Describe(engine::Type<GoToAreaObjective>&) {}
REGISTER_COMPONENT(GoToAreaObjective, engine::Component);

}  // namespace game
