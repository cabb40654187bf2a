/*
 * Registers a component without fields or behaviour.
 */
#include "game/devtools/labels/fps_logger.h"

#include "engine/scene/field_codec.h"

namespace game {

void FPSLogger::Describe(engine::Type<FPSLogger>&) {}
REGISTER_COMPONENT(FPSLogger, engine::Component);

}  // namespace game
