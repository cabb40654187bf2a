#pragma once

// A section of a level that brings out the enemy of its spawn point each time it is switched on.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class EnemySpawnerScript;

class LevelSection : public engine::Component {
 public:
  std::vector<engine::Ref<EnemySpawnerScript>> enemySpawnPoints;
  engine::Ref<EnemySpawnerScript> spawnPoint;

  static void Describe(engine::Type<LevelSection>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
