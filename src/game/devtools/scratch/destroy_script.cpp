/*
 * Calls Destroy on the object itself, not on this component alone, from Start.
 */
#include "game/devtools/scratch/destroy_script.h"

#include "engine/scene/field_codec.h"

namespace game {

void DestroyScript::Describe(engine::Type<DestroyScript>&) {}
REGISTER_COMPONENT(DestroyScript, engine::Component);

void DestroyScript::Start() { object().Destroy(); }

}  // namespace game
