/*
 * Registers a component that describes no fields and overrides no engine calls.
 */
#include "game/progress/detectors/objective_never_started.h"

namespace game {

void ObjectiveNeverStarted::Describe(engine::Type<ObjectiveNeverStarted>&) {}
REGISTER_COMPONENT(ObjectiveNeverStarted, engine::Component);

}  // namespace game
