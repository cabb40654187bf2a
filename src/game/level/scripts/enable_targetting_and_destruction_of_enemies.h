#pragma once

// Makes a set of enemies targetable and destructible when enabled (a tutorial's targets, say).

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class EnableTargettingAndDestructionOfEnemies : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> targetList;

  static void Describe(engine::Type<EnableTargettingAndDestructionOfEnemies>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
