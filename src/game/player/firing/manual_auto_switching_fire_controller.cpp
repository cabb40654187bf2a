/*
 * Decides each frame whether the held fire button presses a weapon slot. The base class picks the
 * slot from the target and talks to the vehicle; this code supplies the conditions, and releases
 * both slots once the player is not flying or the button is up or absent.
 */
#include "game/player/firing/manual_auto_switching_fire_controller.h"

#include "engine/scene/field_codec.h"
#include "game/player/controls/ql_button.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"

namespace game {

void ManualAutoSwitchingFireController::DecideFire() {
  const QLButton* button = primaryWeaponFireButton.TryGet();
  if (!Flown() || !button || !button->IsPressed()) {
    ReleaseBoth();
    return;
  }
  PlayerTargeting* targeting = _playerTargeting.TryGet();
  TargetingProperties* target = targeting ? targeting->targetProperties.TryGet() : nullptr;
  // The target still chooses the slot here, although it is not passed on to the vehicle.
  if (!requireTargetLock) {
    // Without a target the press fires the current slot straight ahead.
    Press(SlotFor(target), nullptr, false);
  } else if (target && target->targetIsDestructible) {
    // With no destructible target this branch does nothing, so slots pressed earlier stay pressed
    // until the button is let go.
    Press(SlotFor(target), target, true);
  }
}

void ManualAutoSwitchingFireController::Describe(
    engine::Type<ManualAutoSwitchingFireController>& type) {
  type.Field("primaryWeaponFireButton", &ManualAutoSwitchingFireController::primaryWeaponFireButton)
      .Field("requireTargetLock", &ManualAutoSwitchingFireController::requireTargetLock);
}
REGISTER_COMPONENT(ManualAutoSwitchingFireController, PlayerFireController);

}  // namespace game
