#pragma once

// Keeps its object on another one's world pose, from its first frame on.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AxisMarkerScript : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> gameObjectToAttachTo;

  static void Describe(engine::Type<AxisMarkerScript>& type);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
