#pragma once

// A counter kept from an experiment: it counts frames up to 25 and keeps its object.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelObjectBehaviour : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _gameObjectAsAtStart;
  int anInt = 1;  ///< Counts up each frame until 25.

  /// Does nothing.
  void ResetGameObject() {}

  static void Describe(engine::Type<LevelObjectBehaviour>& type);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
