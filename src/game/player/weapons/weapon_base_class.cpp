/*
 * Both kinds of press drive the one flag _isTriggerPressed: a held press writes it directly, while
 * a sticky one sets it and leaves a routine to clear it.
 */
#include "game/player/weapons/weapon_base_class.h"

#include "engine/scene/field_codec.h"
#include "game/player/targeting/targeting_properties.h"

namespace game {

void WeaponBaseClass::FireButtonPress(bool isDown, TargetingProperties* targetProperties) {
  _targetProperties = targetProperties;
  _isTriggerPressed = isDown;
}

void WeaponBaseClass::FireButtonPress(bool isDown) {
  // A second sticky press neither restarts nor lengthens the first, and a release is ignored
  // because the routine lets go.
  if (!isDown || _isTriggerPressed) return;
  _isTriggerPressed = true;
  StartRoutine(ReleaseStickyTrigger());
}

engine::Routine WeaponBaseClass::ReleaseStickyTrigger() {
  co_await engine::Seconds(triggerStickyness);
  _isTriggerPressed = false;
}

void WeaponBaseClass::Describe(engine::Type<WeaponBaseClass>& type) {
  type.Field("debug", &WeaponBaseClass::debug)
      .Field("triggerStickyness", &WeaponBaseClass::triggerStickyness)
      .Operation("FireButtonPress",
                 static_cast<void (WeaponBaseClass::*)(bool)>(&WeaponBaseClass::FireButtonPress));
}
REGISTER_COMPONENT(WeaponBaseClass, SpawnerBaseClass);

}  // namespace game
