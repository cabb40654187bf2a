/*
 * Passes the combo's trigger and target on to its launchers at each update, either to all at once
 * or to the one whose turn it is.
 */
#include "game/player/weapons/combo_weapon.h"

#include "engine/scene/field_codec.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/weapons/weapon_launcher.h"

namespace game {

void ComboWeapon::Update() {
  TargetingProperties* target = _targetProperties.TryGet();
  if (firingMode == FiringModes::Simultaneous) {
    for (auto& weapon : weapons)
      if (WeaponLauncher* launcher = weapon.TryGet())
        launcher->FireButtonPress(_isTriggerPressed, target);
    return;
  }
  if (weapons.empty()) return;
  // Brings the index back into range if the list has shrunk; the empty check above keeps this from
  // dividing by zero.
  _currentWeaponNumber %= static_cast<int>(weapons.size());
  WeaponLauncher* current = weapons[_currentWeaponNumber].TryGet();
  if (!current) return;
  if (current->weaponState != WeaponLauncher::State::CoolDown) {
    current->FireButtonPress(_isTriggerPressed, target);
    return;
  }
  // A cooling launcher has its trigger released before the turn passes on; with three weapons,
  // index 2 wraps to 0, which gets the trigger at the next update.
  current->FireButtonPress(false, target);
  _previousWeaponNumber = _currentWeaponNumber;
  _currentWeaponNumber = (_currentWeaponNumber + 1) % static_cast<int>(weapons.size());
}

void ComboWeapon::Describe(engine::Type<ComboWeapon>& type) {
  type.Field("weapons", &ComboWeapon::weapons).Field("firingMode", &ComboWeapon::firingMode);
}
REGISTER_COMPONENT(ComboWeapon, WeaponBaseClass);

}  // namespace game
