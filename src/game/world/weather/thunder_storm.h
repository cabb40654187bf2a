#pragma once

// A thunderstorm: while active it drops lightning bolts at random points of its box at random
// intervals, and each bolt lights up the scene through the strobe beside it, with a flash in
// the clouds high above.
//
// | operation (by name) | effect                  |
// |---------------------|-------------------------|
// | Activate            | starts dropping bolts   |
// | DeActivate          | stops after this bolt   |

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/i_level_object_pool_requirements.h"

namespace game {

class AmbientLightStrobe;
class SpawnPrefabsWithingBoundingBox;

class ThunderStorm : public engine::Component, public ILevelObjectPoolRequirements {
 public:
  bool isActive = false;
  bool disableStrobe = false;  ///< Bolts without light flashes.
  float minInterval = 0;       ///< Seconds between bolts.
  float maxInterval = 0;
  engine::Ref<engine::SceneObject> lightingBoltPrefab;   ///< Template.
  engine::Ref<engine::SceneObject> cloudLightingPrefab;  ///< Template.

  void Activate();
  void DeActivate() { isActive = false; }
  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override;

  static void Describe(engine::Type<ThunderStorm>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine ThunderstormUpdateLoop();

  engine::Ref<AmbientLightStrobe> m_ambientLightStrobe;
  engine::Ref<SpawnPrefabsWithingBoundingBox> m_spawner;
};

}  // namespace game
