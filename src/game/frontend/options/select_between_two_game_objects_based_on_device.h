#pragma once

// Shows the phone layout of a menu on screens under seven inches and the tablet layout on
// larger ones (and wherever the game's systems are not there to tell).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class SelectBetweenTwoGameObjectsBasedOnDevice : public engine::Component {
 public:
  static constexpr float kPhoneInches = 7;

  engine::Ref<engine::SceneObject> tabletGameObject;
  engine::Ref<engine::SceneObject> phoneGameObject;

  static void Describe(engine::Type<SelectBetweenTwoGameObjectsBasedOnDevice>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
