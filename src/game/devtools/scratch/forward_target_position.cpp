/*
 * Registers two vectors, both zero by default, as fields of a component without behaviour; nothing
 * here derives one from the other.
 */
#include "game/devtools/scratch/forward_target_position.h"

#include "engine/scene/field_codec.h"

namespace game {

void ForwardTargetPosition::Describe(engine::Type<ForwardTargetPosition>& type) {
  type.Field("localSpacePositionVector", &ForwardTargetPosition::localSpacePositionVector)
      .Field("worldSpacePositionVector", &ForwardTargetPosition::worldSpacePositionVector);
}
REGISTER_COMPONENT(ForwardTargetPosition, engine::Component);

}  // namespace game
