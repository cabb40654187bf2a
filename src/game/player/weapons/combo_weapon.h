#pragma once

// Several launchers worked as one weapon: they fire in turn, each for one burst, or all
// together, as the combo's own trigger says.

#include <vector>

#include "engine/scene/enum.h"
#include "game/player/weapons/weapon_base_class.h"

namespace game {

class WeaponLauncher;

class ComboWeapon : public WeaponBaseClass {
 public:
  enum class FiringModes { TakeTurns = 0, Simultaneous = 1 };

  std::vector<engine::Ref<WeaponLauncher>> weapons;
  FiringModes firingMode = FiringModes::TakeTurns;
  int _previousWeaponNumber = 0;
  int _currentWeaponNumber = 0;

  static void Describe(engine::Type<ComboWeapon>& type);

 protected:
  void Update() override;
};

ENUM_NAMES(ComboWeapon::FiringModes, TakeTurns, Simultaneous);

}  // namespace game
