/*
 * Gives the engine the field names of a stick-and-buttons component and of a plain record with the
 * same shape; no input is handled here.
 */
#include "game/player/controls/ql_joystick_output_data.h"

#include "engine/scene/field_codec.h"

namespace game {

void QLJoystickOutputData::Describe(engine::Type<QLJoystickOutputData>& type) {
  type.Field("x", &QLJoystickOutputData::x)
      .Field("y", &QLJoystickOutputData::y)
      .Field("button1", &QLJoystickOutputData::button1)
      .Field("button2", &QLJoystickOutputData::button2);
}
REGISTER_COMPONENT(QLJoystickOutputData, engine::Component);

// This type is registered as a record, not a component, so its registration names no base type.
void PlayerControlData::Describe(engine::Type<PlayerControlData>& type) {
  type.Field("x", &PlayerControlData::x)
      .Field("y", &PlayerControlData::y)
      .Field("primaryWeaponTriggerBoolean", &PlayerControlData::primaryWeaponTriggerBoolean)
      .Field("secondaryWeaponTriggerBoolean", &PlayerControlData::secondaryWeaponTriggerBoolean);
}
REGISTER_RECORD(PlayerControlData);

}  // namespace game
