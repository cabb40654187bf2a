#pragma once

// The zone around a cargo ship that warns when pirates close in on it to board it or lift its
// cargo, and counts how many ever did.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class EnemyNearWarning : public engine::Component {
 public:
  /// Enemies inside the zone that pursue this ship, each once.
  std::vector<engine::Ref<engine::SceneObject>> enemiesWithinZone;
  int numberOfEnemiesThatCameNear = 0;  ///< Distinct enemies that ever entered the zone.

  int GetNumberOfEnemiesThatDocked() const;
  /// Enemies sent after this ship's boarding and cargo-lift targets.
  int GetNumbersOfEnemiesThatWasAssigned() const;
};

}  // namespace game
