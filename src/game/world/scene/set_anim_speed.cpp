/*
 * Registers the component under its name and describes no fields for it.
 */
#include "game/world/scene/set_anim_speed.h"

#include "engine/scene/field_codec.h"

namespace game {

void SetAnimSpeed::Describe(engine::Type<SetAnimSpeed>&) {}
REGISTER_COMPONENT(SetAnimSpeed, engine::Component);

}  // namespace game
