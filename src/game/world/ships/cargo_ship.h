#pragma once

// The cargo ship that the player escorts: its crates, its loading slots and whether pirates have
// taken it.
//
// Only what the enemies read is declared here so far.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjectiveTarget;
class WaypointAIPathScanner;

class CargoShip : public engine::Component {
 public:
  bool boardedByPirates = false;
  float cargoLevel = 100;  ///< Percent of the crates still on board.
  std::vector<engine::Ref<engine::SceneObject>> loadingSlots;
  engine::Ref<WaypointAIPathScanner> radar;  ///< On "Systems"/"PathScanner".

  /// The ship's objective target of that object name, or none.
  PlayerObjectiveTarget* GetPlayerObjectiveByName(const std::string& name);
  void SetRadarActiveState(bool active);
};

}  // namespace game
