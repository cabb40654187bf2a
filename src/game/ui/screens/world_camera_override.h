#pragma once

// Hands the in-game screen's world camera to another rig while it is enabled (a cut-scene, a
// scripted camera) and gives it back when disabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class WorldCameraOverride : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> overrideCamera;  ///< A camera rig.
  bool showTransition = false;
  bool onEnable = true;
  bool onDisable = true;

  static void Describe(engine::Type<WorldCameraOverride>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
