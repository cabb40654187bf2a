#pragma once

// Shows one of two pictures by whether the player has the aim's up and down inverted for the
// controls in use.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class InvertedControlsGameObjectSwitcher : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> notInvertedGO;
  engine::Ref<engine::SceneObject> invertedGO;

  void Redraw();

  static void Describe(engine::Type<InvertedControlsGameObjectSwitcher>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _inverted = false;
};

}  // namespace game
