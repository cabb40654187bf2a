/*
 * Registers the common subsystem base with the component system and exposes its debug switch as a
 * field.
 */
#include "game/core/systems/subsystem_behaviour.h"

#include "engine/scene/field_codec.h"

namespace game {

void SubsystemBehaviour::Describe(engine::Type<SubsystemBehaviour>& type) {
  type.Field("debug", &SubsystemBehaviour::debug, "extra log output");
}
REGISTER_COMPONENT(SubsystemBehaviour, engine::Component);

}  // namespace game
