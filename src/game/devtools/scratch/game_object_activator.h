#pragma once

// Switches on every object of its list each time it is enabled.

#include <vector>
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectActivator : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> gameObjectsToControl;

  static void Describe(engine::Type<GameObjectActivator>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
