/*
 * Routes a collider's entry into the trigger to the inherited Completed(), which ignores it once
 * finished.
 */
#include "game/objectives/race/start_race_objective_target.h"

namespace game {

void StartRaceObjectiveTarget::Describe(engine::Type<StartRaceObjectiveTarget>&) {}
REGISTER_COMPONENT(StartRaceObjectiveTarget, PlayerObjectiveTarget);

void StartRaceObjectiveTarget::OnTriggerEnter(engine::Collider&) { Completed(); }

}  // namespace game
