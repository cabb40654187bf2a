#pragma once

// A help picture of the controls that has a mirrored twin for players who swap their sticks.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ControlInfoWidget : public engine::Component {
 public:
  bool isSwappable = false;
  engine::Ref<engine::SceneObject> nonSwappedWidget;
  engine::Ref<engine::SceneObject> swappedWidget;

  static void Describe(engine::Type<ControlInfoWidget>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
