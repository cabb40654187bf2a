#pragma once

// Chooses between two objects by the screen's shape: narrower than 1.76 (just under 16:9) gets
// the low-aspect-ratio one, 16:9 and wider the default one.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LowAspectRatioGameObjectSwitch : public engine::Component {
 public:
  static constexpr float kLowAspectRatio = 1.76f;

  bool executeOnAwake = true;
  engine::Ref<engine::SceneObject> defaultGameObject;
  engine::Ref<engine::SceneObject> lowAspectRatioGameObject;

  /// For a screen of that width over height.
  void Apply(float aspectRatio);

  static void Describe(engine::Type<LowAspectRatioGameObjectSwitch>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
