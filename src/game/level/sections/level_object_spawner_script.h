#pragma once

// A group spawn point for generic level objects. It listens to no announcement, so it never
// spawns; levels may still carry it.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class LevelObjectSpawnerScript : public engine::Component {
 public:
  enum class spawnPointControllerType {
    DirectControlled = 0,
    SelfTimerControlled = 1,
    SectionControlled = 2,
    MissionControlled = 3,
    LevelControlled = 4
  };

  engine::Ref<engine::SceneObject> levelObjectType;
  engine::Ref<engine::SceneObject> _thisTransform;
  int spawnGroup = 0;
  int maximumNumberOfSpawns = 0;
  bool resetOnRespawn = true;
  float spawnTimerInterwal = 0;
  spawnPointControllerType spawnPointController = spawnPointControllerType::DirectControlled;
  int _currentSpawnCount = 0;

  static void Describe(engine::Type<LevelObjectSpawnerScript>& type);

 protected:
  void OnEnable() override;
};
ENUM_NAMES(LevelObjectSpawnerScript::spawnPointControllerType, DirectControlled,
           SelfTimerControlled, SectionControlled, MissionControlled, LevelControlled);

}  // namespace game
