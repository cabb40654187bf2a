#pragma once

// Where the cargo HUD finds the escort mission of the level: beside the mission manager.

namespace game {

class PirateAttackMission;

class CargoHudMission {
 public:
  /// The level's escort mission; null outside a level or in a level of another kind.
  static PirateAttackMission* Find();
};

}  // namespace game
