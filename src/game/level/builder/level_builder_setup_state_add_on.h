#pragma once

// Placed on the level machine's setup state: switches the level builder on when set-up begins.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelBuilderSetupStateAddOn : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> levelBuilderGameObject;

  static void Describe(engine::Type<LevelBuilderSetupStateAddOn>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
