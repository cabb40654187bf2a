#pragma once

// A HUD button that spends the level's credits on a weapon upgrade for a while; it can be
// pressed only while the credits cover its cost.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class UpgradeButton : public engine::Component {
 public:
  enum class UpgradeModes { ChangeToWeaponsNumber, IncremenalUpgrade };

  bool debug = true;
  int cost = 0;         ///< Credits.
  float duration = 10;  ///< Seconds the upgrade lasts.
  int weaponsNumber = 0;
  std::string onButtonDownSound;  ///< Audio item.
  UpgradeModes UpgradeMode = UpgradeModes::ChangeToWeaponsNumber;

  void OnPlayerCreditsUpdated(int newCreditAmount);
  void OnClick();

  static void Describe(engine::Type<UpgradeButton>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

ENUM_NAMES(UpgradeButton::UpgradeModes, ChangeToWeaponsNumber, IncremenalUpgrade);

}  // namespace game
