#pragma once

// One level object made of several enemies: a top-level enemy, a large boat say, and the
// sub-enemies mounted on it, turrets say. With hierarchical destruction the top-level enemy
// cannot be targeted until every sub-enemy is down; once it is destroyed the whole compound
// counts as one kill and is removed. The parts deactivate instead of going back to a pool.
//
//   shielded -> exposed (last sub-enemy down) -> removed (top-level enemy down)

#include <optional>
#include <vector>

#include "engine/scene/ref.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

class EnemyBaseClass;
class GamePlayStatsScript;

class CompoundEnemy : public LevelObjectBaseClass {
 public:
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

  bool hierarchicalDestruction = false;  ///< Shield the top-level enemy while parts remain.
  engine::Ref<EnemyBaseClass> topLevelEnemy;
  /// Absent: the top-level enemy is exposed at once. Empty: it stays shielded.
  std::optional<ObjectList> subEnemies;
  std::optional<ObjectList> activateWithTopLevelEnemy;  ///< Shown once it is exposed.

  void EnableTopLevelEnemy();
  const ObjectList& activeSubEnemies() const { return _activeSubEnemies; }

  static void Describe(engine::Type<CompoundEnemy>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TheTopLevelEnemyWasDestroyed(engine::SceneObject* sender);
  void ASubEnemyWasDestroyed(engine::SceneObject* sender);

  engine::Ref<GamePlayStatsScript> _gamePlayStatsScript;
  ObjectList _activeSubEnemies;
  bool _removed = false;  // this use's kill has been reported
};

}  // namespace game
