#pragma once

// Hides an object while the tutorial (level 0) is played, and shows it again afterwards.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class DisableForTutorial : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> gameObjectToDisable;

  static void Describe(engine::Type<DisableForTutorial>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool disabled_ = false;
};

}  // namespace game
