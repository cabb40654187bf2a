#pragma once

// A pick-up that puts a better weapon in the helicopter's enemy slot for a while: either when
// the helicopter touches it (and it is gone), or as soon as it is enabled, for upgrades that a
// script or a button hands out.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerFireController;

class WeaponsUpgrade : public engine::Component {
 public:
  enum class ActivationMode { OnTriggerEnter = 0, OnEnable = 1 };
  enum class UpgradeModes { ChangeToWeaponsNumber = 0, IncremenalUpgrade = 1 };

  float duration = 10;    ///< Seconds.
  int weaponsNumber = 1;  ///< The weapon slot fired at enemies meanwhile.
  int incrementStep = 1;
  ActivationMode activationMode = ActivationMode::OnTriggerEnter;
  UpgradeModes UpgradeMode = UpgradeModes::ChangeToWeaponsNumber;
  /// The enabled fire controller of the current helicopter, taken at each upgrade.
  engine::Ref<PlayerFireController> _autoFireAI;

  static void Describe(engine::Type<WeaponsUpgrade>& type);

 protected:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Apply();
};

ENUM_NAMES(WeaponsUpgrade::ActivationMode, OnTriggerEnter, OnEnable);
ENUM_NAMES(WeaponsUpgrade::UpgradeModes, ChangeToWeaponsNumber, IncremenalUpgrade);

}  // namespace game
