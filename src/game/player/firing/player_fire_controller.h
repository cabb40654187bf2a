#pragma once

// What the two fire controllers of the player's helicopter share: which weapon slot fires at
// what (enemies get the current slot, icebergs and other obstacles the iceberg slot), and the
// temporary weapon upgrade that replaces the current slot for some seconds. Exactly one of the
// two is enabled, chosen by whether the control scheme has a fire button; pick-ups and the
// HUD's upgrade button upgrade that one.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class PlayerTargeting;
class PlayerVehicle;
class TargetingProperties;

class PlayerFireController : public engine::Component {
 public:
  int defaultWeaponNumber = 0;  ///< Slot against enemies when no upgrade runs.
  int currentWeaponNumber = 0;  ///< Slot against enemies now.
  int icebergWeaponNumber = 2;  ///< Slot against every other destructible target.
  engine::Ref<PlayerVehicle> _playerVehicle;
  engine::Ref<PlayerTargeting> _playerTargeting;

  /// The enabled fire controller of a vehicle, or null.
  static PlayerFireController* EnabledOn(const engine::SceneObject& vehicle);

  void HookUpVehicle();
  /// Back to the default slot; a running upgrade ends.
  void Reset();
  /// Fires `upgradeWeaponNumber` against enemies for `duration` seconds; a second upgrade
  /// restarts the clock.
  void TemporaryWeaponsUpgrade(int upgradeWeaponNumber, float duration);

  static void Describe(engine::Type<PlayerFireController>& type);

 protected:
  void OnCreate() override { HookUpVehicle(); }
  void OnEnable() override { Reset(); }
  void Update() override;
  /// Presses and releases this frame's triggers.
  virtual void DecideFire() = 0;

  /// The vehicle is in play and flown by the player.
  bool Flown() const;
  /// The slot for this target: the current one for enemies (and for no target), else the
  /// iceberg slot.
  int SlotFor(const TargetingProperties* target) const;
  /// Presses one slot and lets go of the other, so that a target changing from enemy to
  /// iceberg does not leave the old slot firing.
  void Press(int slot, TargetingProperties* target, bool withTarget);
  void ReleaseBoth();

 private:
  /// Ends an upgrade once the vehicle is parked, destroyed or reset.
  void EndUpgradeOutsidePlay();
  engine::Routine UpgradeTimer(float duration);
  engine::RoutineHandle _upgradeTimer;
};

}  // namespace game
