#pragma once

// Removes an enemy that has sunk far below the sea, where nothing can reach or see it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelObjectBaseClass;

class DestroyEnemyIfBelowSurfaceHack : public engine::Component {
 public:
  float destructionThreshold = -25;  ///< World height below which the object goes.

  static void Describe(engine::Type<DestroyEnemyIfBelowSurfaceHack>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<LevelObjectBaseClass> _levelObject;
};

}  // namespace game
